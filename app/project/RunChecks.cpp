#include "RunChecks.h"

#include "DataUnit.h"
#include "DiameterUnits.h"
#include "MessageCatalogue.h"
#include "NumText.h"
#include "PiApproximations.h"
#include "Tolerances.h"
#include "UnitWords.h"

#include <charconv>
#include <cmath>

namespace veldo {

namespace {

constexpr long double DegreesToRadians = kRadiansPerDegree0_01745L; // the factor the checks use

// Fixed with `decimals` decimals, "." as separator.
QString fixed(long double value, int decimals)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::fixed, decimals);
    return QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
}

// The tolerance of the engine's count of table rows, int(TL / increment + 1e-6).
constexpr long double RowCountTolerance = 1e-6L;

// The significant digits that the length fields (total length, increment) show.
constexpr int FieldDigits = 10;

QString taperAngleProblem(const TValidationData& d)
{
    // Without a length there is no taper to judge; the length check says why.
    if (!(d.totalLength > 0) || !TaperAngleApplies(d.pileType, d.ticked[Method::Fhwa]) || !(d.taperAngle > 0))
        return {};
    // The engine tapers from the pile head: over the stick-up and the total length.
    const long double length = (d.stickup + d.totalLength) * DiameterUnitsPerDepthUnit(d.units == UnitSystem::English);
    const long double tip = d.outsideDiameter - std::tan(d.taperAngle * DegreesToRadians) * 2 * length;
    if (!(tip < 0))
        return {};
    const long double largest = std::atan(d.outsideDiameter / 2 / length) / DegreesToRadians;
    return TaperAngleMessage(largest);
}

QString modulusProblem(const TValidationData& d)
{
    if (d.modulus > 0)
        return {};
    return ModulusMessage();
}

QString totalLengthProblem(const TValidationData& d)
{
    if (d.totalLength > 0)
        return {};
    return TotalLengthMessage(d.circular);
}

// The first of ICP/MTD, Fugro and UWA that is ticked, 0 when none is.
int remoldedStrengthMethod(const TValidationData& d)
{
    for (int method : {Method::IcpMtd, Method::Fugro, Method::Uwa})
        if (d.ticked[static_cast<std::size_t>(method)])
            return method;
    return 0;
}

QString layersProblem(const TValidationData& d)
{
    const int method = remoldedStrengthMethod(d);
    for (std::size_t i = 0; i < d.layers.size(); ++i) {
        const TValidationLayer& layer = d.layers[i];
        const int n = static_cast<int>(i) + 1;
        // A layer of no thickness (its bottom at the one before, within the engine's
        // depth tolerance) is allowed.
        const long double previousBottom = i == 0 ? 0 : d.layers[i - 1].bottom;
        if (i == 0 ? !(layer.bottom > 0) : layer.bottom < previousBottom - kDepthTol) {
            return LayerOrderMessage(n, layer.bottom, previousBottom, d.units);
        }
        if (!(layer.unitWeightTop > 0) || !(layer.unitWeightBottom > 0)) {
            return UnitWeightMessage(n);
        }
        if (layer.soilType == SoilType::Clay && layer.remoldedTop == 0 && layer.remoldedBottom == 0 && method != 0) {
            return RemoldedStrengthMessage(n, method);
        }
        if (!(layer.endBearingFactor > 0)) {
            return EndBearingFactorMessage(n);
        }
    }
    return {};
}

bool runs(const TValidationData& d, int method)
{
    return d.ticked[static_cast<std::size_t>(method)] && (!Method::IsOffshore(method) || d.offshore);
}

// The first method that runs and reads the value, 0 when none does.
template <typename Reads> int firstRunningReader(const TValidationData& d, Reads reads)
{
    for (int method = Method::First; method <= Method::Last; ++method)
        if (runs(d, method) && reads(method))
            return method;
    return 0;
}

// The layers the methods read: those whose top lies above the bottom of the end-bearing
// window below the tip (the engine reads no deeper).
std::size_t layersRead(const TValidationData& d)
{
    const long double deepest = DeepestDepthRead(d.totalLength, d.outsideDiameter, d.units == UnitSystem::English);
    std::size_t count = 0;
    while (count < d.layers.size() && (count == 0 || d.layers[count - 1].bottom < deepest))
        ++count;
    return count;
}

bool bothZero(long double a, long double b) { return !(a > 0) && !(b > 0); }

// A sand or silt layer with neither a friction angle nor a blow count at an end, and
// no estimate from a blow count above it.
QString frictionAngleProblem(const TValidationData& d)
{
    bool blowCountAbove = false;
    const std::size_t readCount = layersRead(d);
    for (std::size_t i = 0; i < readCount; ++i) {
        const TValidationLayer& layer = d.layers[i];
        if (layer.soilType == SoilType::Clay)
            continue;
        const bool read =
            firstRunningReader(d, [&](int m) { return Method::ReadsFrictionAngle(m, layer.soilType); }) != 0;
        const bool missing = bothZero(layer.frictionAngle[0], layer.blowCount[0]) ||
                             bothZero(layer.frictionAngle[1], layer.blowCount[1]);
        if (read && missing && !blowCountAbove) {
            return FrictionAngleMessage(static_cast<int>(i) + 1, layer.soilType);
        }
        // Only a layer without a friction angle takes an estimate from its blow count,
        // and the last estimate carries down.
        blowCountAbove = blowCountAbove || (bothZero(layer.frictionAngle[0], layer.frictionAngle[1]) &&
                                            !bothZero(layer.blowCount[0], layer.blowCount[1]));
    }
    return {};
}

// A CPT-based method and a sand layer whose cone resistance would be 0: no CPT points,
// no Qc and no blow count.
QString coneResistanceProblem(const TValidationData& d)
{
    const int method = firstRunningReader(d, Method::ReadsConeResistance);
    if (method == 0 || d.cptPoints > 0)
        return {};
    const std::size_t readCount = layersRead(d);
    for (std::size_t i = 0; i < readCount; ++i) {
        const TValidationLayer& layer = d.layers[i];
        if (layer.soilType == SoilType::Sand && bothZero(layer.qc[0], layer.qc[1]) &&
            bothZero(layer.blowCount[0], layer.blowCount[1])) {
            return ConeResistanceMessage(static_cast<int>(i) + 1, method);
        }
    }
    return {};
}

// The engine divides the soil, to the bottom of the last layer, into segments of
// the increment: int(bottom / increment + 1e-6) of them, at most 500.
constexpr long double MaxSegments = 500;

long double segmentCount(long double lastBottom, long double increment)
{
    return std::floor(lastBottom / increment + RowCountTolerance);
}

QString incrementProblem(const TValidationData& d)
{
    // Without layers or a positive increment the other checks or the engine say why.
    if (d.layers.empty() || !(d.increment > 0))
        return {};
    const long double lastBottom = d.layers.back().bottom;
    if (!(segmentCount(lastBottom, d.increment) > MaxSegments))
        return {};
    return IncrementMessage(d.increment, SmallestIncrement(lastBottom), lastBottom, d.units);
}

// The area table gives the pile's stiffness down its length.
QString areaTableProblem(const TValidationData& d)
{
    if (d.areaMode != AreaMode::Table)
        return {};
    for (std::size_t i = 0; i < d.sections.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        if (!(d.sections[i].area > 0)) {
            return SectionAreaMessage(row);
        }
        if (i > 0 && d.sections[i].distance < d.sections[i - 1].distance) {
            return SectionDistanceMessage(row, d.sections[i].distance, d.sections[i - 1].distance, d.units);
        }
    }
    return {};
}

} // namespace

QString TaperAngleMessage(long double largestAngle) { return Msg(TMsg::RunTaperAngle, fixed(largestAngle, 3)); }

QString ModulusMessage() { return Msg(TMsg::RunModulus); }

QString RemoldedStrengthMessage(int layer, int method)
{
    const QString methodText = Msg(method == Method::IcpMtd  ? TMsg::MethodIcpMtd
                                   : method == Method::Fugro ? TMsg::MethodFugro
                                                             : TMsg::MethodUwa);
    return Msg(TMsg::RunRemoldedStrength, QString::number(layer), methodText);
}

QString EndBearingFactorMessage(int layer) { return Msg(TMsg::RunEndBearingFactor, QString::number(layer)); }

QString TotalLengthMessage(bool circular)
{
    return Msg(TMsg::RunTotalLength, circular ? QStringLiteral("Circular") : QStringLiteral("Noncircular"));
}

namespace {

// A length with `digits` significant digits, a blank and its unit.
QString LengthText(long double value, int units, int digits)
{
    return QString::fromStdString(formatGeneral(value, digits)) + QLatin1Char(' ') + UnitWord("L2", units);
}

} // namespace

QString LayerOrderMessage(int layer, long double bottom, long double previousBottom, int units)
{
    // The depths as the Soil Layers table shows them.
    constexpr int TableDigits = 8;
    const QString shown = LengthText(bottom, units, TableDigits);
    if (layer == 1)
        return Msg(TMsg::RunLayerAboveGround, shown);
    return Msg(TMsg::RunLayerOrder, QString::number(layer), shown, QString::number(layer - 1),
               LengthText(previousBottom, units, TableDigits));
}

QString UnitWeightMessage(int layer) { return Msg(TMsg::RunUnitWeight, QString::number(layer)); }

QString FrictionAngleMessage(int layer, int soilType)
{
    return Msg(TMsg::RunFrictionAngle, QString::number(layer),
               soilType == SoilType::Silt ? QStringLiteral("Silt") : QStringLiteral("Sand"));
}

QString ConeResistanceMessage(int layer, int method)
{
    const QString name = method == Method::Ngi      ? QStringLiteral("NGI")
                         : method == Method::IcpMtd ? QStringLiteral("ICP/MTD")
                         : method == Method::Fugro  ? QStringLiteral("Fugro")
                                                    : QStringLiteral("UWA");
    return Msg(TMsg::RunConeResistance, name, QString::number(layer));
}

QString NqMissingQuestion(const TValidationData& data)
{
    // API first, as the method names its Nq field.
    QStringList methods;
    for (int method : {Method::ApiRp2a, Method::RevisedLambda})
        if (runs(data, method) && Method::ReadsNq(method))
            methods << (method == Method::ApiRp2a ? QStringLiteral("API RP-2A") : QStringLiteral("Revised Lambda"));
    if (methods.isEmpty())
        return {};
    const std::size_t readCount = layersRead(data);
    for (std::size_t i = 0; i < readCount; ++i) {
        const TValidationLayer& layer = data.layers[i];
        if (layer.soilType == SoilType::Sand && (!(layer.nq[0] > 0) || !(layer.nq[1] > 0)))
            return Msg(TMsg::RunNqMissing, QString::number(i + 1), methods.join(QStringLiteral(" and ")));
    }
    return {};
}

QString SectionAreaMessage(int row) { return Msg(TMsg::RunSectionArea, QString::number(row)); }

QString SectionDistanceMessage(int row, long double distance, long double previous, int units)
{
    constexpr int TableDigits = 8; // as the area table shows them
    return Msg(TMsg::RunSectionDistance, QString::number(row), LengthText(distance, units, TableDigits),
               QString::number(row - 1), LengthText(previous, units, TableDigits));
}

QString IncrementMessage(long double increment, long double smallest, long double lastBottom, int units)
{
    return Msg(TMsg::RunIncrement, LengthText(increment, units, FieldDigits), LengthText(smallest, units, FieldDigits),
               LengthText(lastBottom, units, FieldDigits));
}

long double SmallestIncrement(long double lastBottom)
{
    const long double exact = lastBottom / MaxSegments;
    if (!(exact > 0))
        return exact;
    // Rounded up at the field's last digit; a step more while the rounding still
    // gives more than 500 segments.
    const long double unit = std::pow(10.0L, std::floor(std::log10(exact)) - (FieldDigits - 1));
    long double smallest = std::ceil(exact / unit - RowCountTolerance) * unit;
    while (segmentCount(lastBottom, smallest) > MaxSegments)
        smallest += unit;
    return smallest;
}

QString TipNotInTablesQuestion(const TValidationData& data)
{
    if (!(data.increment > 0) || !(data.totalLength > 0))
        return {};
    // The tables end at the last whole step: above the tip when the total length is
    // no whole multiple of the increment.
    const long double steps = data.totalLength / data.increment;
    const long double wholeSteps = std::floor(steps + RowCountTolerance);
    if (!(steps - wholeSteps > RowCountTolerance))
        return {};
    const long double lastDepth = wholeSteps * data.increment;
    return Msg(TMsg::RunTipNotInTables, LengthText(data.totalLength, data.units, FieldDigits),
               LengthText(data.increment, data.units, FieldDigits),
               fixed(lastDepth, 2) + QLatin1Char(' ') + UnitWord("L2", data.units));
}

QStringList InputProblems(const TValidationData& data)
{
    // Every check runs, so each failing one gives its message.
    QStringList problems;
    for (const QString& problem :
         {taperAngleProblem(data), modulusProblem(data), totalLengthProblem(data), layersProblem(data),
          frictionAngleProblem(data), coneResistanceProblem(data), incrementProblem(data), areaTableProblem(data)}) {
        if (!problem.isEmpty())
            problems << problem;
    }
    return problems;
}

} // namespace veldo
