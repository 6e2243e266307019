// Current-method index: a method's column in the per-method result arrays (the
// order the methods were added to the engine, not the design method number).
// A type of its own, so that a design method number cannot index a column:
// methodIndexOf (CommonSteps.h) is the one way from the one to the other.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace veldo {

enum class MethodIndex : int {
    None = 0, // no method (a column no method fills)
    Fhwa = 1,
    Usace = 2,
    RevisedLambda = 3,
    ApiRp2a = 4,
    Ngi = 5,
    IcpMtd = 6,
    Fugro = 7,
    Uwa = 8,
    General = 9, // the user's unit skin friction and end bearing
    First = Fhwa,
    Last = General,
};

inline constexpr int METHOD_COLUMNS = static_cast<int>(MethodIndex::Last) + 1; // index 1..9 (0 unused)

// The column of the index in a per-method array.
constexpr std::size_t columnOf(MethodIndex index) { return static_cast<std::size_t>(index); }

// NGI, ICP/MTD, Fugro and UWA: the CPT-based offshore rules.
constexpr bool isOffshore(MethodIndex index) { return index >= MethodIndex::Ngi && index <= MethodIndex::Uwa; }

// The method's short name in report lines that name it.
constexpr std::string_view reportName(MethodIndex index)
{
    constexpr std::array<std::string_view, METHOD_COLUMNS> names{
        "", "FHWA", "ARMY CORPS", "LAMBDA 2", "API RP-2A", "NGI", "ICP/MTD", "FUGRO", "UWA", "GENERAL"};
    return index >= MethodIndex::First && index <= MethodIndex::Last ? names[columnOf(index)] : std::string_view();
}

// One column per current-method index, reached only through a MethodIndex.
template <typename Column> struct PerMethod {
    std::array<Column, METHOD_COLUMNS> columns{};

    Column& operator[](MethodIndex index) { return columns[columnOf(index)]; }
    const Column& operator[](MethodIndex index) const { return columns[columnOf(index)]; }
};

} // namespace veldo
