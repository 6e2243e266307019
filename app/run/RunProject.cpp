/*
 * Turns the open project's data and tables into the plain structures that the input checks and the
 * plot-data reader take, and writes what the reader gives back into the project.
 * ReadProjectPlotFile builds the reader's context, lets TResultPlots read the file and, only once
 * the file's header was read, fills a missing perimeter and copies the selected method's profile
 * into the result and integer tables. The CPT table takes the file's unit system only after a
 * successful read. PlotDataCurrent and KeepPlotDataCurrent compare the modification times of the
 * plot-data file and the project file.
 */
#include "RunProject.h"

#include "DataUnit.h"
#include "PltData.h"
#include "ProjectTables.h"
#include "Table.h"

#include <algorithm>
#include <system_error>

namespace veldo {

namespace {

// Indexed by method number, so entries below Method::First stay false.
std::array<bool, Method::Last + 1> tickedMethods(const TProgramData& data)
{
    std::array<bool, Method::Last + 1> ticked{};
    for (int m = Method::First; m <= Method::Last; ++m)
        ticked[static_cast<std::size_t>(m)] = data.MethodTicked(m);
    return ticked;
}

// Reads row `row` of `D` and, from that layer's own property table, rows 0 and 1 as the values at
// the layer's top and bottom; without both rows the unit weights are 0 and the other property
// fields keep their defaults.
TValidationLayer validationLayer(const TProjectTables& tables, int row)
{
    const TGridTable& d = tables.D();
    TValidationLayer layer;
    layer.soilType = d.Cell(kLayerSoilType, row).AsInteger();
    layer.bottom = d.Cell(kLayerBottom, row).AsFloat();
    layer.endBearingFactor = d.Cell(kLayerEndFactor, row).AsFloat();
    const TGridTable* properties = tables.LayerTable(row);
    // The unit weight is column 0 of every soil type's table; a layer without its
    // table has none.
    const bool bothEnds = properties && properties->RowCount() >= 2;
    layer.unitWeightTop = bothEnds ? properties->Cell(kSandUnitWeight, 0).AsFloat() : 0;
    layer.unitWeightBottom = bothEnds ? properties->Cell(kSandUnitWeight, 1).AsFloat() : 0;
    if (layer.soilType == SoilType::Clay && properties && properties->RowCount() >= 2) {
        layer.remoldedTop = properties->Cell(kClayRemolded, 0).AsFloat();
        layer.remoldedBottom = properties->Cell(kClayRemolded, 1).AsFloat();
    }
    // Friction angle and blow count share their columns in sand and silt.
    static_assert(int{kSandFriction} == int{kSiltFriction} && int{kSandBlowCount} == int{kSiltBlowCount});
    const bool granular = layer.soilType == SoilType::Sand || layer.soilType == SoilType::Silt;
    // Runs only for sand and silt with both rows present; sand also reads Nq and qc, silt does
    // not.
    for (int end = 0; bothEnds && granular && end < 2; ++end) {
        const auto e = static_cast<std::size_t>(end);
        layer.frictionAngle[e] = properties->Cell(kSandFriction, end).AsFloat();
        layer.blowCount[e] = properties->Cell(kSandBlowCount, end).AsInteger();
        if (layer.soilType == SoilType::Sand) {
            layer.nq[e] = properties->Cell(kSandNq, end).AsFloat();
            layer.qc[e] = properties->Cell(kSandQc, end).AsFloat();
        }
    }
    return layer;
}

// Copies at most MaxPoints entries from each vector, indexed by depth's size, so unitSkin and tip
// must be at least as long as depth; 600 depths give 501 copied values, but entry 11 still gets
// the file's count.
void keepSelectedProfile(TProgramData& data, const TSelectedProfile& profile)
{
    data.Integers[kResultPointCountEntry] = profile.pointCount;
    const std::size_t kept = std::min(profile.depth.size(), std::size_t{TSelectedProfile::MaxPoints});
    for (std::size_t j = 0; j < kept; ++j) {
        data.Results[kResultDepthBase + j] = profile.depth[j];
        data.Results[kResultSkinBase + j] = profile.unitSkin[j];
        data.Results[kResultTipBase + j] = profile.tip[j];
    }
}

} // namespace

TValidationData ValidationDataOf(const TProgramData& data, const TProjectTables& tables)
{
    TValidationData v;
    v.units = data.UnitSystem;
    v.ticked = tickedMethods(data);
    v.pileType = data.PileType;
    v.taperAngle = data.TaperAngle;
    v.stickup = data.StickupLength;
    v.totalLength = data.TotalLength;
    v.outsideDiameter = data.OutsideDiameter;
    v.modulus = data.Modulus;
    v.circular = data.Circular;
    v.increment = data.IncrementLength;
    v.offshore = data.OffshoreMethodsOn();
    v.cptPoints = SavedCptPointCount(data, tables.MotionInput());
    // One layer per row of `D`, in table order.
    for (int row = 0; row < tables.D().RowCount(); ++row)
        v.layers.push_back(validationLayer(tables, row));
    v.areaMode = data.AreaMode;
    // The file holds the rows only when there are at least two.
    const TGridTable& sections = tables.Sectionaldata();
    // A table with a single row leaves `sections` empty.
    if (sections.RowCount() > 1)
        for (int row = 0; row < sections.RowCount(); ++row)
            v.sections.push_back(
                {sections.Cell(kSectionDistance, row).AsFloat(), sections.Cell(kSectionArea, row).AsFloat()});
    return v;
}

std::vector<TLayerBand> LayerBandsOf(const TProjectTables& tables)
{
    const TGridTable& d = tables.D();
    std::vector<TLayerBand> bands;
    bands.reserve(static_cast<std::size_t>(d.RowCount()));
    // One band per row of `D`, in table order, for the reader's layer strip.
    for (int row = 0; row < d.RowCount(); ++row)
        bands.push_back({d.Cell(kLayerSoilType, row).AsInteger(), d.Cell(kLayerBottom, row).AsFloat()});
    return bands;
}

TPlotFileContext PlotFileContextOf(const TProgramData& data, const TProjectTables& tables)
{
    TPlotFileContext context;
    context.ticked = tickedMethods(data);
    context.offshoreMethods = data.OffshoreMethods;
    context.loading = data.Loading;
    context.printTzAtDepths = data.PrintTzAtDepths;
    context.units = data.UnitSystem;
    context.stickup = data.StickupLength;
    context.layers = LayerBandsOf(tables);
    return context;
}

bool ReadProjectPlotFile(TResultPlots& plots, TProgramData& data, const TProjectTables& tables,
                         const std::filesystem::path& plotFile, bool showMessages)
{
    const bool ok = plots.ReadPlotFile(plotFile, PlotFileContextOf(data, tables), showMessages);
    // Before the header nothing in the plots changed, so the project is left untouched.
    if (!plots.HeaderRead())
        return ok;
    // The perimeter is kept in the diameter's unit (in or mm) in both systems.
    if (data.Perimeter < 1e-6L)
        data.Perimeter = CircularPerimeter(data.OutsideDiameter);
    // Also after a failed read, the profile holds what was read.
    keepSelectedProfile(data, plots.SelectedProfile());
    if (ok)
        tables.MotionInput().SetUnits(plots.FileUnits()); // every plot of the window
    return ok;
}

bool PlotDataCurrent(const TRunPaths& paths)
{
    // The error_code overloads clear `ec` on success, so one variable serves all three calls; any
    // error counts as not current.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(paths.plotData, ec))
        return false;
    const auto plotTime = std::filesystem::last_write_time(paths.plotData, ec);
    if (ec)
        return false;
    const auto projectTime = std::filesystem::last_write_time(paths.project, ec);
    // Equal times count as current.
    return !ec && plotTime >= projectTime;
}

void KeepPlotDataCurrent(const TRunPaths& paths)
{
    std::error_code ec;
    const auto projectTime = std::filesystem::last_write_time(paths.project, ec);
    // Does nothing when the project's time cannot be read, the plot file is missing or it is
    // already current; a failure to set the time stays in `ec`.
    if (!ec && std::filesystem::is_regular_file(paths.plotData, ec) && !PlotDataCurrent(paths))
        std::filesystem::last_write_time(paths.plotData, projectTime, ec);
}

} // namespace veldo
