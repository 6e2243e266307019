// The checks of a project before it goes to the engine: what each finds wrong, in
// the words the run shows, and the questions asked before a run. They read only a
// summary of the project (TValidationData), so that they hold no window or file.
#pragma once

#include "InputCodes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace veldo {

// One row of the soil-layer table `D` as the checks need it.
struct TValidationLayer {
    int soilType = SoilType::Sand;
    long double remoldedTop = 0;      // clay sub-table column 2, top row
    long double remoldedBottom = 0;   // clay sub-table column 2, bottom row
    long double endBearingFactor = 1; // `D` column 6
    long double unitWeightTop = 1;    // property table column 0, top row
    long double unitWeightBottom = 1; // property table column 0, bottom row
    long double bottom = 0;           // `D` column 1, ft / m
    // Sand and silt: friction angle and blow count; sand: Nq and Qc. Top row, bottom row.
    std::array<long double, 2> frictionAngle{1, 1};
    std::array<long double, 2> blowCount{};
    std::array<long double, 2> nq{1, 1};
    std::array<long double, 2> qc{};
};

// A row of the area table (`Sectionaldata`) as the engine reads it.
struct TValidationSection {
    long double distance = 0; // from the pile head, ft / m
    long double area = 0;
};

// The project values that the checks read.
struct TValidationData {
    int units = UnitSystem::English;
    std::array<bool, Method::Last + 1> ticked{}; // capacity method ticked, indexed by method number
    int pileType = PileType::SteelPipe;
    long double taperAngle = 0;      // degrees
    long double stickup = 0;         // ft / m: the engine tapers over stick-up + total length
    long double totalLength = 0;     // ft / m
    long double outsideDiameter = 0; // in / mm
    long double modulus = 0;
    bool circular = true;      // names the pile properties window of the total length
    long double increment = 1; // ft / m, the capacity tables' step
    bool offshore = false;     // NGI, ICP/MTD, Fugro and UWA run only when on
    int cptPoints = 0;         // points of the CPT file the engine reads
    std::vector<TValidationLayer> layers;
    int areaMode = AreaMode::FromSection;
    std::vector<TValidationSection> sections; // the rows the engine reads (none below 2)
};

// Message texts of the checks (lines joined by CR, as the word reader does).
QString TaperAngleMessage(long double largestAngle);
QString ModulusMessage();
QString RemoldedStrengthMessage(int layer, int method);
QString EndBearingFactorMessage(int layer);
QString TotalLengthMessage(bool circular);
QString LayerOrderMessage(int layer, long double bottom, long double previousBottom, int units);
QString UnitWeightMessage(int layer);
QString SectionAreaMessage(int row);
QString SectionDistanceMessage(int row, long double distance, long double previous, int units);
QString IncrementMessage(long double increment, long double smallest, long double lastBottom, int units);

// The smallest increment, with the digits of its field, that divides the soil to
// `lastBottom` into at most the engine's 500 segments.
long double SmallestIncrement(long double lastBottom);

QString FrictionAngleMessage(int layer, int soilType);
QString ConeResistanceMessage(int layer, int method);

// The question asked before a run whose capacity tables would end above the pile tip
// (the total length not a whole multiple of the increment), empty when they reach it.
QString TipNotInTablesQuestion(const TValidationData& data);
// The question asked before a run where API RP-2A or Revised Lambda would take an
// end bearing of 0 from a sand layer without Nq, empty when there is none.
QString NqMissingQuestion(const TValidationData& data);

// Every check in order; each failing one gives its message. Empty when the input
// may go to the engine.
QStringList InputProblems(const TValidationData& data);

} // namespace veldo
