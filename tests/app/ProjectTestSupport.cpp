/*
 * Builds test projects and compares them as text. DumpProject writes a project's fields, its three
 * grids (nested layer tables included) and its CPT points as "name value" lines.
 * SaveReopenMismatch uses these dumps for a round trip: it reads a project text, saves it, reopens
 * the save and saves again. It reports the first line where the dumps or the saved bytes differ.
 * MakeLayeredProject gives a three-layer project with many fields set, for such round trips.
 */
#include "ProjectTestSupport.h"

#include <array>
#include <sstream>

namespace veldo::test {
namespace {

// Real values are rounded to `digits` by formatGeneral, so two dumps at the same digit count agree
// only as closely as that rounding allows.
std::string Number(long double value, int digits) { return formatGeneral(value, digits); }

// Writes one line per cell, row by row and column by column within a row, and the column's type
// picks the format. Float columns are rounded. Nested-table columns are dumped recursively with
// the cell label as their name, so "D[0,3] [1,2] " names a nested cell. A null nested table writes
// nothing, and any other column is written as an integer.
void DumpTable(std::string& out, const std::string& name, const TGridTable& table, int digits)
{
    out += name + " rows " + std::to_string(table.RowCount()) + "\n";
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.ColumnCount(); ++c) {
            const TColumn& column = table.Column(c);
            const std::string cell = name + "[" + std::to_string(r) + "," + std::to_string(c) + "] ";
            if (dynamic_cast<const TFloatColumn*>(&column))
                out += cell + Number(column.AsFloat(r), digits) + "\n";
            else if (dynamic_cast<const TTableColumn*>(&column)) {
                if (const TGridTable* nested = column.AsTable(r))
                    DumpTable(out, cell, *nested, digits);
            } else
                out += cell + std::to_string(column.AsInteger(r)) + "\n";
        }
}

QString InFolder(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

// The texts of a saved project file and its CPT file.
std::string SaveAs(TProgramData& data, TProjectTables& tables, const QString& path)
{
    data.ProjectPath = path;
    data.SaveToFile(tables);
    // The CPT file is read beside the project with its extension replaced, e.g. first.vd7d with
    // first.cpt. The separator line marks where the CPT text begins.
    return ReadBytes(path) + "\n--- CPT ---\n" + ReadBytes(ReplaceExtension(path, QStringLiteral(".cpt")));
}

std::string FirstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream a(expected), b(actual);
    std::string x, y;
    // Reads both texts in step and stops at the first pair of unequal lines or when either text
    // runs out; x and y then hold the last lines read, which the message shows.
    while (std::getline(a, x) && std::getline(b, y))
        if (x != y)
            break;
    return "expected: " + x + "\nactual:   " + y;
}

} // namespace

std::string DumpProject(const TProgramData& d, const TProjectTables& tables, int digits)
{
    std::string out;
    const auto text = [&](const char* name, const QString& value) {
        out += std::string(name) + " " + value.toStdString() + "\n";
    };
    const auto real = [&](const char* name, long double value) {
        out += std::string(name) + " " + Number(value, digits) + "\n";
    };
    const auto integer = [&](const char* name, long long value) {
        out += std::string(name) + " " + std::to_string(value) + "\n";
    };
    text("title", d.Title);
    text("designer", d.Designer);
    text("job", d.JobNumber);
    integer("units", d.UnitSystem);
    integer("print", d.PrintInterval);
    real("perimeter", d.Perimeter);
    real("constant area", d.ConstantArea);
    real("tip area", d.TipArea);
    real("od", d.OutsideDiameter);
    real("id", d.InsideDiameter);
    real("modulus", d.Modulus);
    real("stickup", d.StickupLength);
    real("total", d.TotalLength);
    real("end section", d.EndSectionLength);
    real("end section id", d.EndSectionInnerDiameter);
    real("zero friction", d.ZeroFrictionLength);
    real("increment", d.IncrementLength);
    real("deepest", d.DeepestDepth);
    real("taper", d.TaperAngle);
    integer("selected", d.SelectedMethod);
    integer("print tz", d.PrintTzAtDepths);
    integer("pile type", d.PileType);
    integer("loading", d.Loading);
    integer("clay condition", d.ClayCondition);
    integer("plug", d.PlugCondition);
    integer("area mode", d.AreaMode);
    real("tension factor", d.TensionFactor);
    integer("circular", d.Circular);
    integer("closed", d.ClosedEnded);
    integer("offshore", d.OffshoreMethods);
    integer("tz factors", d.TzFactors);
    integer("critical option", d.CriticalDepthOption);
    real("critical depth", d.UserCriticalDepth);
    for (int m = 1; m <= 9; ++m)
        integer(("method " + std::to_string(m)).c_str(), d.Integers[static_cast<std::size_t>(m)]);
    integer("cpt count", d.CptPointCount());
    DumpTable(out, "D", tables.D(), digits);
    DumpTable(out, "TZ", tables.TblTZDepth(), digits);
    DumpTable(out, "Sections", tables.Sectionaldata(), digits);
    const TGraphPlot& plot = tables.MotionInput();
    // Each point of every curve gives one line, depth (Y) before value (X).
    for (const TLine& curve : plot.Curves)
        for (const TFloatPoint& p : curve.Points)
            out += "cpt " + Number(p.Y, digits) + " " + Number(p.X, digits) + "\n";
    return out;
}

std::string SaveReopenMismatch(const QString& folder, int generation, const std::string& projectText,
                               const std::string& cptText)
{
    // Generation 1, 2 or 3 picks .vd7d, .vd6d or .vdd; at() throws std::out_of_range for any other
    // generation.
    static const std::array<QString, 3> extensions = {QStringLiteral(".vd7d"), QStringLiteral(".vd6d"),
                                                      QStringLiteral(".vdd")};
    const QString& extension = extensions.at(static_cast<std::size_t>(generation - 1));
    const QString path = InFolder(folder, QStringLiteral("input") + extension);
    WriteBytes(path, projectText);
    // A CPT file left in the folder by an earlier call is removed first, so an empty cptText means
    // the read finds no input.cpt.
    QFile::remove(InFolder(folder, QStringLiteral("input.cpt")));
    if (!cptText.empty())
        WriteBytes(InFolder(folder, QStringLiteral("input.cpt")), cptText);

    // The first read uses the given generation, but the save writes first.vd7d, which is then
    // reopened as generation 1.
    TProjectRead first = TProgramData::CreateFromFile(path, generation);
    const std::string firstText = SaveAs(first.data, *first.tables, InFolder(folder, QStringLiteral("first.vd7d")));
    // Dumps at 10 digits, so a value that changes only beyond that rounding is not reported here;
    // the byte comparison below still sees it in the saved text.
    const std::string saved = DumpProject(first.data, *first.tables, 10);
    TProjectRead second = TProgramData::CreateFromFile(InFolder(folder, QStringLiteral("first.vd7d")), 1);
    if (!second.Complete())
        return "the saved project does not read back: " + second.error.toStdString();
    const std::string reopened = DumpProject(second.data, *second.tables, 10);
    if (reopened != saved)
        return "the reopened project differs from the saved one\n" + FirstDifference(saved, reopened);
    const std::string secondText = SaveAs(second.data, *second.tables, InFolder(folder, QStringLiteral("second.vd7d")));
    // The byte comparison also covers the CPT text, since SaveAs appends it to the project text.
    if (secondText != firstText)
        return "the second save writes other bytes\n" + FirstDifference(firstText, secondText);
    // An empty string means the reopened dump and both saves agreed; any other text names the
    // stage that failed and its first differing line.
    return {};
}

TProgramData MakeLayeredProject(TProjectTables& tables)
{
    TProgramData d = TProgramData::CreateDefault(tables);
    d.Title = QStringLiteral("LAYERED TEST PILE");
    d.Designer = QStringLiteral("Q. A. Tester");
    d.JobNumber = QStringLiteral("T-11");
    d.PrintInterval = 2;
    d.ClosedEnded = true;
    d.OutsideDiameter = 18;
    d.InsideDiameter = 17.25L;
    d.Modulus = 29000000;
    d.TotalLength = 60;
    d.StickupLength = 1.5L;
    d.EndSectionLength = 3;
    d.EndSectionInnerDiameter = 16.5L;
    d.ZeroFrictionLength = 2;
    d.IncrementLength = 0.5L;
    // Method 5 is one of the methods ticked below (1, 2, 4, 5, 7).
    d.SelectedMethod = 5;
    d.TzFactors = 1;
    for (int m = 1; m <= 9; ++m)
        d.SetMethodTicked(m, m == 1 || m == 2 || m == 4 || m == 5 || m == 7);
    d.ConstantArea = 12.5L;
    d.DeepestDepth = 90; // what reading gives: the bottom of the last layer
    d.PrintTzAtDepths = 1;
    d.Loading = 1;
    d.TensionFactor = 0.7L;
    d.ClayCondition = 1;
    d.PlugCondition = 2;
    d.AreaMode = 2;
    d.CriticalDepthOption = 2;
    d.UserCriticalDepth = 35;

    // Three layers with bottoms 20, 45 and 90; the last bottom matches DeepestDepth above.
    TGridTable& D = tables.D();
    D.SetRowCount(3);
    // Fills the row's soil type, bottom, maximum side and end values and their two factors. It
    // returns that row's nested layer table for `set` to fill.
    const auto layer = [&](int row, int type, long double bottom, long double side, long double end,
                           long double sideFactor, long double endFactor) {
        D.Cell(kLayerSoilType, row).SetInteger(type);
        D.Cell(kLayerBottom, row).SetFloat(bottom);
        D.Cell(kLayerMaxSide, row).SetFloat(side);
        D.Cell(kLayerMaxEnd, row).SetFloat(end);
        D.Cell(kLayerSideFactor, row).SetFloat(sideFactor);
        D.Cell(kLayerEndFactor, row).SetFloat(endFactor);
        return tables.LayerTable(row);
    };
    // Writes `values` into row j of a nested table, one per column from column 0 on. An integer
    // column gets the value truncated by static_cast<int>, so 2 stays 2 and 1.5 would become 1.
    // Rows hold 8 values for sand, 9 for clay and 5 for silt.
    const auto set = [](TGridTable* p, int j, std::initializer_list<long double> values) {
        int c = 0;
        for (long double v : values) {
            if (dynamic_cast<TIntColumn*>(&p->Column(c)))
                p->Cell(c, j).SetInteger(static_cast<int>(v));
            else
                p->Cell(c, j).SetFloat(v);
            ++c;
        }
    };
    TGridTable* sand = layer(0, SoilType::Sand, 20, 2000, 80000, 0.9L, 0.8L);
    set(sand, 0, {115, 30, 12, 0.8L, 20, 150000, 500, 60000});
    set(sand, 1, {118, 32, 15, 0.85L, 25, 160000, 600, 70000});
    TGridTable* clay = layer(1, SoilType::Clay, 45, 0, 0, 1, 0.95L);
    set(clay, 0, {55, 800, 400, 25, 1.5L, 20000, 300, 9000, 2});
    set(clay, 1, {58, 1200, 600, 30, 1.3L, 25000, 350, 9500, 2});
    TGridTable* silt = layer(2, SoilType::Silt, 90, 1500, 40000, 0.7L, 0.75L);
    set(silt, 0, {60, 28, 8, 1.25L, 500});
    set(silt, 1, {62, 29, 10, 1.2L, 650});

    TGridTable& tz = tables.TblTZDepth();
    tz.SetRowCount(3);
    tz.Cell(0, 0).SetFloat(10);
    tz.Cell(0, 1).SetFloat(25.5L);
    tz.Cell(0, 2).SetFloat(40);

    TGridTable& sections = tables.Sectionaldata();
    sections.SetRowCount(3);
    // Each row gives the section's two columns, with first values 0, 30 and 60.
    const long double rows[3][2] = {{0, 50.5L}, {30, 45.25L}, {60, 40}};
    for (int r = 0; r < 3; ++r) {
        sections.Cell(0, r).SetFloat(rows[r][0]);
        sections.Cell(1, r).SetFloat(rows[r][1]);
    }

    TGraphPlot& plot = tables.MotionInput();
    plot.SetCurveCount(1);
    plot.Curve(0).Points = {{0, 0}, {40.5L, 5}, {85.125L, 10.25L}};
    // The count entry matches the curve's three points, as DumpProject writes both the "cpt count"
    // line and the points.
    d.Integers[kCptPointCountEntry] = 3;
    return d;
}

} // namespace veldo::test
