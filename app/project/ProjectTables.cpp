/*
 * Builds the project's grid tables from a JSON definition resource and keeps them as one set: the
 * sand, clay and silt property models, the layer table D whose nested-table column is bound to
 * those models, the t-z depth and section tables, and two CPT plots. The constructor must create
 * the models before D so their identifiers exist when D's column is bound, then calls Reset. The
 * rest acts on that set: resetting, change flags, unit switching, a value snapshot for comparison,
 * and carrying property values across a layer's change of soil type.
 */
#include "ProjectTables.h"

#include "ColumnStream.h"
#include "ColumnTypes.h"
#include "PltData.h"
#include "Table.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

// Resources of a static library are linked only when asked for by name.
static void InitProjectTableResources() { Q_INIT_RESOURCE(ProjectTables); }

namespace veldo {
namespace {

const QString kDefinitionPath = QStringLiteral(":/forms/ProjectTables.json");

// Indexes the definitions by their "Name" field; a missing "Tables" array yields an empty object,
// so every later MakeTable throws.
QJsonObject LoadDefinitions()
{
    // Must run before the QFile opens the path, or the resource is not linked in and the open
    // fails.
    InitProjectTableResources();
    QFile file(kDefinitionPath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Missing table definitions " + kDefinitionPath.toStdString());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("Malformed table definitions: " + error.errorString().toStdString());
    QJsonObject byName;
    // Two definitions with the same name leave only the later one, since insert replaces the value
    // at an existing key.
    for (const QJsonValue table : document.object().value(QStringLiteral("Tables")).toArray())
        byName.insert(table.toObject().value(QStringLiteral("Name")).toString(), table);
    return byName;
}

std::unique_ptr<TGridTable> MakeTable(const QJsonObject& definitions, const QString& name)
{
    const QJsonObject def = definitions.value(name).toObject();
    if (def.isEmpty())
        throw std::runtime_error("No definition of table " + name.toStdString());
    auto table = std::make_unique<TGridTable>();
    table->setObjectName(name);
    table->Caption = def.value(QStringLiteral("Caption")).toString();
    table->Comments = def.value(QStringLiteral("Comments")).toString();
    table->TopLeft = def.value(QStringLiteral("TopLeft")).toString();
    // Absent keys fall back to 1 minimum row, 0 maximum rows and a row group of 1.
    table->SetMinRows(def.value(QStringLiteral("MinRows")).toInt(1));
    table->SetMaxRows(def.value(QStringLiteral("MaxRows")).toInt(0));
    table->SetRowGroup(def.value(QStringLiteral("RowGroup")).toInt(1));
    TColumnStreamReader reader(StreamFromJson(def.value(QStringLiteral("Col")).toArray()));
    table->ReadColumns(reader);
    return table;
}

// Points the nested-table column of `table` at the given models, one per selector item.
void BindNestedTables(TGridTable& table, const std::vector<const TGridTable*>& models)
{
    // Each nested-table column is emptied from its last entry down and then refilled in the order
    // of `models`, so calling this again does not duplicate identifiers.
    for (int c = 0; c < table.ColumnCount(); ++c)
        if (auto* column = dynamic_cast<TTableColumn*>(&table.Column(c))) {
            while (column->tables.Count() > 0)
                column->tables.Delete(column->tables.Count() - 1);
            for (const TGridTable* model : models)
                column->tables.AddIdentifier(model->Identifier());
        }
}

// Property values read and written whatever the column's class: blow counts and
// the adhesion method are whole numbers, the rest reals.
bool IsIntegerColumn(const TGridTable& table, int column)
{
    return dynamic_cast<const TIntColumn*>(&table.Column(column)) != nullptr;
}

long double PropertyValue(const TGridTable& table, int column, int row)
{
    const TData cell = table.Cell(column, row);
    return IsIntegerColumn(table, column) ? cell.AsInteger() : cell.AsFloat();
}

void SetPropertyValue(const TGridTable& table, int column, int row, long double value)
{
    const TData cell = table.Cell(column, row);
    if (IsIntegerColumn(table, column)) {
        // Integer columns take the rounded value clamped to int: 12.6 becomes 13, 2.5 becomes 3,
        // and 3e10 becomes INT_MAX rather than overflowing the cast.
        const long double rounded = std::round(value);
        cell.SetInteger(static_cast<int>(
            std::clamp<long double>(rounded, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
    } else {
        cell.SetFloat(value);
    }
}

// Property pairs (old type's column, new type's column) kept by a change of type.
std::vector<std::pair<int, int>> CarriedProperties(int oldType, int newType)
{
    // The unit weight (column 0) and both user load-transfer columns are always carried; the user
    // columns are remapped by layout, so sand to silt gives (6,5) and (7,6).
    std::vector<std::pair<int, int>> carried{{0, 0},
                                             {UserSkinColumn(oldType), UserSkinColumn(newType)},
                                             {UserBearingColumn(oldType), UserBearingColumn(newType)}};
    const bool sandSilt = (oldType == SoilType::Sand && newType == SoilType::Silt) ||
                          (oldType == SoilType::Silt && newType == SoilType::Sand);
    if (sandSilt)
        carried.insert(carried.end(), {{1, 1}, {2, 2}, {3, 3}});
    if (oldType == SoilType::Silt && newType == SoilType::Clay)
        carried.emplace_back(kSiltUndrained, kClayUndrained);
    if (oldType == SoilType::Clay && newType == SoilType::Silt)
        carried.emplace_back(kClayUndrained, kSiltUndrained);
    return carried;
}

// Every value of a table, nested tables included, in column and row order.
void AppendState(const TGridTable& table, TTablesState& state)
{
    // The row count goes first so that a table's values are delimited in the sequence; a table
    // cell without a nested table adds -1, and text cells go to the separate text list.
    state.numbers.push_back(table.RowCount());
    for (int c = 0; c < table.ColumnCount(); ++c) {
        const TColumn& column = table.Column(c);
        for (int r = 0; r < table.RowCount(); ++r) {
            const TData cell = table.Cell(c, r);
            if (dynamic_cast<const TFloatColumn*>(&column))
                state.numbers.push_back(cell.AsFloat());
            else if (dynamic_cast<const TIntColumn*>(&column) || dynamic_cast<const TEnumColumn*>(&column))
                state.numbers.push_back(cell.AsInteger());
            else if (dynamic_cast<const TTableColumn*>(&column)) {
                if (const TGridTable* nested = cell.AsTable())
                    AppendState(*nested, state);
                else
                    state.numbers.push_back(-1);
            } else
                state.texts.push_back(cell.AsText());
        }
    }
}

} // namespace

TProjectTables::TProjectTables()
{
    const QJsonObject definitions = LoadDefinitions();
    sand_ = MakeTable(definitions, QStringLiteral("tblDataSand"));
    clay_ = MakeTable(definitions, QStringLiteral("tblDataClay"));
    silt_ = MakeTable(definitions, QStringLiteral("tblDataSilt"));
    // D is made after the three models so that BindNestedTables can read their identifiers.
    d_ = MakeTable(definitions, QStringLiteral("D"));
    BindNestedTables(*d_, {sand_.get(), clay_.get(), silt_.get()});
    tzDepths_ = MakeTable(definitions, QStringLiteral("TblTZDepth"));
    sections_ = MakeTable(definitions, QStringLiteral("Sectionaldata"));
    motionInput_ = std::make_unique<TGraphPlot>();
    motionInput_->setObjectName(QStringLiteral("MotionInput"));
    cptView_ = std::make_unique<TGraphPlot>();
    cptView_->setObjectName(QStringLiteral("CptView"));
    // Leaves each table at its minimum row count.
    Reset();
}

TProjectTables::~TProjectTables() = default;

std::vector<TGridTable*> TProjectTables::Tables() const
{
    return {sand_.get(), clay_.get(), silt_.get(), d_.get(), tzDepths_.get(), sections_.get()};
}

TGridTable* TProjectTables::LayerTable(int row) const { return d_->Cell(kLayerProperties, row).AsTable(); }

void TProjectTables::SetUnits(int units)
{
    // A maximum unit side friction of 9999 asks API RP-2A for its own limits in either
    // unit system: a code, not a stress, so it keeps its number.
    std::vector<int> apiDefaultRows;
    // The rows holding the code are found before conversion, because the tables' SetUnits rescales
    // every value, 9999 included; those rows are set back to 9999 afterwards.
    for (int row = 0; row < d_->RowCount(); ++row)
        if (d_->Cell(kLayerMaxSide, row).AsFloat() == kApiDefaultLimitCode)
            apiDefaultRows.push_back(row);
    for (TGridTable* table : Tables())
        table->SetUnits(units);
    for (int row : apiDefaultRows)
        d_->Cell(kLayerMaxSide, row).SetFloat(kApiDefaultLimitCode);
    motionInput_->SetUnits(units);
}

void TProjectTables::RefreshCptView(int units)
{
    // Recomputes only a view already shown, with the conversion last chosen in ShowCptAs.
    if (cptView_->CurveCount() > 0)
        ShowCptAs(cptViewConversion_, units);
}

void TProjectTables::ShowCptAs(TCptConversion conversion, int units)
{
    cptViewConversion_ = conversion;
    FillCptView(*cptView_, *motionInput_, conversion, units);
}

void TProjectTables::EmptyAll()
{
    for (TGridTable* table : Tables())
        table->SetRowCount(0);
    motionInput_->SetCurveCount(0);
    cptView_->SetCurveCount(0);
}

void TProjectTables::GiveMinimumRows()
{
    for (TGridTable* table : Tables())
        if (table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
}

void TProjectTables::Reset()
{
    // Emptying first means every table is regrown from zero rows, so no old values survive above
    // the minimum.
    EmptyAll();
    GiveMinimumRows();
}

bool TProjectTables::IsChanged() const
{
    for (const TGridTable* table : Tables())
        if (table->IsChanged())
            return true;
    return false;
}

void TProjectTables::ResetChanged()
{
    for (TGridTable* table : Tables())
        table->ResetChanged();
}

} // namespace veldo

namespace veldo {

TTablesState TProjectTables::State() const
{
    TTablesState state;
    // The property models are not listed here; their values enter through D's nested cells, and
    // CptView is left out.
    for (const TGridTable* table : {d_.get(), tzDepths_.get(), sections_.get()})
        AppendState(*table, state);
    for (const TLine& curve : motionInput_->Curves) {
        // Each curve contributes its point count, then its X and Y pairs in order.
        state.numbers.push_back(curve.PointCount());
        for (const TFloatPoint& point : curve.Points) {
            state.numbers.push_back(point.X);
            state.numbers.push_back(point.Y);
        }
    }
    return state;
}

void TProjectTables::ChangeLayerType(int row, int newType) const
{
    const TData type = d_->Cell(kLayerSoilType, row);
    const int oldType = type.AsInteger();
    if (oldType == newType)
        return;
    struct TValue {
        int column;
        std::array<long double, 2> ends;
    };
    std::vector<TValue> values;
    // Values are read before the type changes, because setting the type gives the row a property
    // table of the new layout. Only rows 0 and 1 (top and bottom) are read, and pairs whose source
    // column the old layout lacks are skipped.
    if (const TGridTable* old = LayerTable(row)) {
        for (const auto& [from, to] : CarriedProperties(oldType, newType))
            if (from < old->ColumnCount())
                values.push_back({to, {PropertyValue(*old, from, 0), PropertyValue(*old, from, 1)}});
    }
    type.SetInteger(newType); // the layer gets a property table of the new layout
    const TGridTable* now = LayerTable(row);
    // Without a new property table, the collected values are dropped.
    if (!now)
        return;
    // A target column beyond the new layout's count is skipped.
    for (const TValue& value : values)
        if (value.column < now->ColumnCount())
            for (int end = 0; end < 2; ++end)
                SetPropertyValue(*now, value.column, end, value.ends[static_cast<std::size_t>(end)]);
}

void TProjectTables::ConvertSiltToSand() const
{
    // ChangeLayerType carries column 0, the user columns and, between sand and silt, columns 1 to
    // 3, so each converted row keeps its unit weight, friction angle, blow count and Ko.
    for (int row = 0; row < d_->RowCount(); ++row)
        if (d_->Cell(kLayerSoilType, row).AsInteger() == SoilType::Silt)
            ChangeLayerType(row, SoilType::Sand);
}

void ChooseFrictionOrBlowCounts(const TGridTable& layer, int soilType, bool byFriction)
{
    if (soilType != SoilType::Sand && soilType != SoilType::Silt)
        return;
    // The assertion lets the sand column indices serve silt layers too.
    static_assert(int{kSandFriction} == int{kSiltFriction} && int{kSandBlowCount} == int{kSiltBlowCount});
    // Touches at most the top and bottom rows, and fewer when the table has fewer than two rows.
    for (int row = 0; row < std::min(2, layer.RowCount()); ++row) {
        if (byFriction)
            layer.Cell(kSandBlowCount, row).SetInteger(0);
        else
            layer.Cell(kSandFriction, row).SetFloat(0);
    }
}

} // namespace veldo
