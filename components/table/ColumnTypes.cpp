/*
 * Implements the concrete column kinds of a grid table: enumerations, integers, floats, nested
 * tables and texts. Each kind keeps one value per row in a vector that InsertRows and DeleteRow
 * keep aligned with the table's rows. Each kind also writes its definition after the base fields
 * with WriteData and reads the same fields back in the same order in CreateFromReader. Text from
 * the editor passes through EvaluateCellText and then the kind's own range checks before a setter
 * stores it and reports CellChanged. Float columns marked topDepth share values with the float
 * column to their right, and table columns hold a nested grid table or a caller-made object for
 * each row.
 */
#include "ColumnTypes.h"
#include "MessageCatalogue.h"

#include "ColumnStream.h"
#include "Messages.h"
#include "MiscMath.h"
#include "NumText.h"
#include "TableErrors.h"
#include "UnitTemplate.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace veldo {
namespace {

// Written before the unit template and the default so a reader can tell this layout from one that
// stored only the template.
const QString kFloatColumnMark = QStringLiteral("FLOATCOLUMN2");
const QString kTableColumnMark = QStringLiteral("FLEXCOLUMN2");
constexpr long double kIntMin = std::numeric_limits<int>::min();
constexpr long double kIntMax = std::numeric_limits<int>::max();

// An index equal to the size appends at the end. A count of zero or less inserts nothing, but the
// index is still checked.
template <class T> void InsertValues(std::vector<T>& values, int index, int count, const T& value)
{
    if (index < 0 || index > static_cast<int>(values.size()))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    if (count > 0)
        values.insert(values.begin() + index, static_cast<std::size_t>(count), value);
}

template <class T> void EraseValue(std::vector<T>& values, int index)
{
    if (index < 0 || index >= static_cast<int>(values.size()))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    values.erase(values.begin() + index);
}

QString DecimalText(long long value) { return QString::fromStdString(std::to_string(value)); }

// Widens a column to a minimum size in inches: a width of 40 with 0.5 inch at 96 pixels per inch
// becomes 48, and a width of 60 stays 60.
int AtLeast(int width, double inches, int pixelsPerInch)
{
    return std::max(width, static_cast<int>(std::lround(inches * pixelsPerInch)));
}

// True only for whole values inside the int range: 7.0 passes, while 7.5 and 3e9 fail.
bool IsWhole32(long double value) { return value == std::trunc(value) && value >= kIntMin && value <= kIntMax; }

} // namespace

// Gives the number an entry evaluates to, or throws EAssignError. A blank entry has its own
// message. An EAssignError from EvaluateEntry passes through unchanged, and any other exception
// becomes "<text> is not a valid number.". Infinite and NaN results are refused the same way.
long double EvaluateCellText(const QString& text)
{
    if (text.trimmed().isEmpty())
        throw EAssignError(MsgStd(TMsg::EntryBlank));
    const std::string bad = text.toStdString() + " is not a valid number.";
    long double value = 0.0L;
    try {
        value = EvaluateEntry(text.toStdString());
    } catch (const EAssignError&) {
        throw;
    } catch (const std::exception&) {
        throw EAssignError(bad);
    }
    if (!std::isfinite(value))
        throw EAssignError(bad);
    return value;
}

// Ties each stream code to its class and to the reader that rebuilds it, so CreateFromReader must
// read exactly what that class's WriteData writes.
void RegisterStandardColumnTypes()
{
    RegisterColumnType(kEnumColumnCode, typeid(TEnumColumn), &TEnumColumn::CreateFromReader);
    RegisterColumnType(kIntColumnCode, typeid(TIntColumn), &TIntColumn::CreateFromReader);
    RegisterColumnType(kFloatColumnCode, typeid(TFloatColumn), &TFloatColumn::CreateFromReader);
    RegisterColumnType(kTableColumnCode, typeid(TTableColumn), &TTableColumn::CreateFromReader);
    RegisterColumnType(kStringColumnCode, typeid(TStringColumn), &TStringColumn::CreateFromReader);
}

// ---------------------------------------------------------------- TIntegerCells

void TIntegerCells::InsertRows(int index, int count) { InsertValues(values_, index, count, NewCellValue()); }

// Throws EListError for an index outside the existing rows.
void TIntegerCells::DeleteRow(int index) { EraseValue(values_, index); }

int TIntegerCells::AsInteger(int row) const
{
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

// With onlyNewValues_ set, rows that already hold the value are skipped, so CellChanged fires only
// for rows that really change.
void TIntegerCells::SetInteger(int row, int value)
{
    CheckRow(row);
    for (int r : RowsReached(row)) {
        if (onlyNewValues_ && values_[static_cast<std::size_t>(r)] == value)
            continue;
        values_[static_cast<std::size_t>(r)] = value;
        CellChanged(r);
    }
}

QString TIntegerCells::AsText(int row) const { return DecimalText(AsInteger(row)); }

// ---------------------------------------------------------------- TEnumColumn

std::unique_ptr<TColumn> TEnumColumn::CreateFromReader(TColumnStreamReader& reader, TGridTable&)
{
    // Reads the base fields, then the list of item texts, in the order WriteData writes them.
    auto column = std::make_unique<TEnumColumn>();
    column->ReadBase(reader);
    reader.ReadListBegin();
    while (!reader.EndOfList())
        column->items.append(reader.ReadString());
    reader.ReadListEnd();
    return column;
}

// The value is stored as a 1-based item number, so it must be whole and fit an int; nothing here
// checks it against the number of items.
void TEnumColumn::SetText(int row, const QString& text)
{
    const long double value = EvaluateCellText(text);
    if (!IsWhole32(value))
        throw EAssignError(MsgStd(TMsg::ValueInteger));
    SetInteger(row, static_cast<int>(value));
}

int TEnumColumn::ColumnWidth(const QFontMetrics& metrics, int pixelsPerInch) const
{
    return AtLeast(TColumn::ColumnWidth(metrics, pixelsPerInch), 1.5, pixelsPerInch);
}

void TEnumColumn::WriteData(TColumnStreamWriter& writer) const
{
    TColumn::WriteData(writer);
    writer.WriteListBegin();
    for (const QString& item : items)
        writer.WriteString(item);
    writer.WriteListEnd();
}

QWidget* TEnumColumn::CreateControl(int row, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItems(items);
    const int value = AsInteger(row);
    // Stored values count from 1, while the combo box counts from 0: a value of 2 selects the
    // second item, and 0 or any value past the last item leaves no selection.
    combo->setCurrentIndex(value >= 1 && value <= items.size() ? value - 1 : -1);
    ConnectReportingErrors(combo, &QComboBox::activated, combo, [this, row](int index) {
        // The row was captured when the control was made, so the current value is read again
        // before it is compared.
        if (AsInteger(row) == index + 1)
            return; // the current choice picked again
        if (Table())
            Table()->SetChanged(true);
        SetInteger(row, index + 1);
    });
    return combo;
}

std::unique_ptr<TColumn> TEnumColumn::Clone() const
{
    auto column = std::make_unique<TEnumColumn>();
    CopyDefinitionTo(*column);
    column->items = items;
    return column;
}

// ---------------------------------------------------------------- TIntColumn

std::unique_ptr<TColumn> TIntColumn::CreateFromReader(TColumnStreamReader& reader, TGridTable&)
{
    // The default, the minimum and the maximum follow the base fields, in the order WriteData
    // writes them.
    auto column = std::make_unique<TIntColumn>();
    column->ReadBase(reader);
    column->defaultValue = reader.ReadInteger();
    column->minimum = reader.ReadInteger();
    column->maximum = reader.ReadInteger();
    return column;
}

// Integer range checks apply only while the table's editor is open. There a fraction is refused
// and the value must lie within minimum and maximum: with the bounds 1 and 10, "3.5" is refused
// and "12" reports the range 1 to 10. Without the editor, "3.5" is rounded away from zero to 4 and
// only the int range is checked.
void TIntColumn::SetText(int row, const QString& text)
{
    const long double value = EvaluateCellText(text);
    const bool editing = Table() && Table()->EditorOpen();
    const long long low = editing ? minimum : std::numeric_limits<int>::min();
    const long long high = editing ? maximum : std::numeric_limits<int>::max();
    if (editing && std::fabs(value - std::trunc(value)) > 1e-10L)
        throw EAssignError(MsgStd(TMsg::EntryInteger));
    const long double rounded = std::round(value);
    if (rounded < low || rounded > high)
        throw EAssignError(MsgStd(TMsg::EntryBetween, DecimalText(low), DecimalText(high)));
    SetInteger(row, static_cast<int>(rounded));
}

int TIntColumn::ColumnWidth(const QFontMetrics& metrics, int pixelsPerInch) const
{
    return AtLeast(TColumn::ColumnWidth(metrics, pixelsPerInch), 0.5, pixelsPerInch);
}

void TIntColumn::WriteData(TColumnStreamWriter& writer) const
{
    TColumn::WriteData(writer);
    writer.WriteInteger(defaultValue);
    writer.WriteInteger(minimum);
    writer.WriteInteger(maximum);
}

std::unique_ptr<TColumn> TIntColumn::Clone() const
{
    auto column = std::make_unique<TIntColumn>();
    CopyDefinitionTo(*column);
    column->defaultValue = defaultValue;
    column->minimum = minimum;
    column->maximum = maximum;
    return column;
}

// ---------------------------------------------------------------- TFloatColumn

std::unique_ptr<TColumn> TFloatColumn::CreateFromReader(TColumnStreamReader& reader, TGridTable&)
{
    auto column = std::make_unique<TFloatColumn>();
    column->ReadBase(reader);
    column->topDepth = reader.ReadBoolean();
    const QString mark = reader.ReadString();
    // The newer layout is a mark, the template and the default. Any other text is the template
    // itself.
    if (mark == kFloatColumnMark) {
        column->unitTemplate = reader.ReadString();
        column->defaultValue = reader.ReadFloat();
    } else {
        column->unitTemplate = mark; // older layout: the template alone, default 0
    }
    return column;
}

// Returns the column offset places away in the same table only when it is a float column,
// otherwise null; a column outside a table gives null.
TFloatColumn* TFloatColumn::NeighbourFloat(int offset) const
{
    const int index = IndexInTable();
    if (index < 0 || index + offset < 0 || index + offset >= Table()->ColumnCount())
        return nullptr;
    return dynamic_cast<TFloatColumn*>(&Table()->Column(index + offset));
}

// A new row starts from the value linked to a neighbour. In a topDepth column, inserting at row 3
// copies the bottom of row 2 from the next column. In the column just right of a topDepth column,
// the new block takes the top stored at row index + count, which is the row after the block once
// that column has received its rows. Any other column, or a neighbour row that does not exist,
// uses defaultValue.
void TFloatColumn::InsertRows(int index, int count)
{
    long double initial = defaultValue;
    if (topDepth) {
        const TFloatColumn* next = NeighbourFloat(1);
        if (!next)
            throw ETableError("If column if a topdepth then the next column must be a float column");
        if (index > 0 && index - 1 < next->CellCount())
            initial = next->AsFloat(index - 1);
    } else if (const TFloatColumn* previous = NeighbourFloat(-1); previous && previous->topDepth) {
        if (index + count < previous->CellCount())
            initial = previous->AsFloat(index + count);
    }
    InsertValues(values_, index, count, initial);
}

void TFloatColumn::DeleteRow(int index) { EraseValue(values_, index); }

// Appends the expanded unit template in brackets, followed by two spaces, and uses English units
// when the column has no table.
QString TFloatColumn::GetHeading(int line) const
{
    QString heading = TColumn::GetHeading(line);
    if (unitTemplate.isEmpty())
        return heading;
    const TUnitSystem units = Table() ? Table()->Units() : UnitSystem::English;
    return QStringLiteral("%1 (%2)  ").arg(heading, ExpandUnitTemplate(unitTemplate, units));
}

long double TFloatColumn::AsFloat(int row) const
{
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

// Skips the row check and the linked neighbours, so callers must pass a valid row.
void TFloatColumn::Store(int row, long double value)
{
    values_[static_cast<std::size_t>(row)] = value;
    CellChanged(row);
}

// For each row RowsReached gives, the value is also copied to the linked cell. Setting row 2 of a
// topDepth column to 5 stores 5 in row 1 of the next column. Setting row 1 of the column right of
// a topDepth column stores the value in row 2 of that column. Store does not link again, so the
// copies never loop.
void TFloatColumn::SetFloat(int row, long double value)
{
    CheckRow(row);
    for (int r : RowsReached(row)) {
        Store(r, value);
        // The top of a layer is the bottom of the layer above, and back.
        if (TFloatColumn* next = topDepth ? NeighbourFloat(1) : nullptr; next && r > 0 && r - 1 < next->CellCount())
            next->Store(r - 1, value);
        if (TFloatColumn* previous = NeighbourFloat(-1);
            previous && previous->topDepth && r + 1 < previous->CellCount())
            previous->Store(r + 1, value);
    }
}

QString TFloatColumn::AsText(int row) const { return QString::fromStdString(formatGeneral8(AsFloat(row))); }

void TFloatColumn::SetText(int row, const QString& text)
{
    // The engine reads the project's numbers as 64-bit reals.
    const long double value = EvaluateCellText(text);
    // Values beyond the largest double are refused with the full double range.
    constexpr long double largest = std::numeric_limits<double>::max();
    if (std::fabs(value) > largest)
        throw EAssignError(MsgStd(TMsg::EntryBetween, QString::fromStdString(formatGeneral18(-largest)),
                                  QString::fromStdString(formatGeneral18(largest))));
    // Values FitsDouble refuses are reported with the message for entries too small, which quotes
    // the smallest normalized double.
    if (!FitsDouble(value))
        throw EAssignError(
            MsgStd(TMsg::EntryTooSmall, QString::fromStdString(formatGeneral18(std::numeric_limits<double>::min()))));
    SetFloat(row, value);
}

int TFloatColumn::ColumnWidth(const QFontMetrics& metrics, int pixelsPerInch) const
{
    return AtLeast(TColumn::ColumnWidth(metrics, pixelsPerInch), 0.5, pixelsPerInch);
}

void TFloatColumn::SetUnits(TUnitSystem fromUnits, TUnitSystem toUnits)
{
    // Every cell is multiplied by one factor through Store, so neighbour links and RowsReached are
    // bypassed, but each cell still reports CellChanged.
    const long double factor = UnitSwitchMultiplier(unitTemplate, fromUnits, toUnits);
    for (int r = 0; r < CellCount(); ++r)
        Store(r, values_[static_cast<std::size_t>(r)] * factor);
}

void TFloatColumn::WriteData(TColumnStreamWriter& writer) const
{
    TColumn::WriteData(writer);
    writer.WriteBoolean(topDepth);
    writer.WriteString(kFloatColumnMark);
    writer.WriteString(unitTemplate);
    writer.WriteFloat(defaultValue);
}

std::unique_ptr<TColumn> TFloatColumn::Clone() const
{
    auto column = std::make_unique<TFloatColumn>();
    CopyDefinitionTo(*column);
    column->topDepth = topDepth;
    column->unitTemplate = unitTemplate;
    column->defaultValue = defaultValue;
    return column;
}

// ---------------------------------------------------------------- TTableColumn

std::unique_ptr<TColumn> TTableColumn::CreateFromReader(TColumnStreamReader& reader, TGridTable& table)
{
    auto column = std::make_unique<TTableColumn>();
    column->ReadBase(reader);
    // The newer layout is the mark followed by a list of table identifiers, one for each selector
    // item.
    if (reader.NextValue() == TStreamValue::Kind::String && reader.ReadString() == kTableColumnMark) {
        reader.ReadListBegin();
        while (!reader.EndOfList())
            column->tables.AddIdentifier(reader.ReadInteger());
        reader.ReadListEnd();
    } else {
        // Older layout: one Identifier for every selector item.
        const int identifier = reader.ReadInteger();
        // The older layout stored one identifier, which is repeated once per choice of the
        // selector, or only once when the table has no columns yet.
        const int entries = table.ColumnCount() > 0 ? table.ChoiceCount() : 1;
        for (int i = 0; i < entries; ++i)
            column->tables.AddIdentifier(identifier);
    }
    return column;
}

// The owner's selector value for the row picks a model table, counting from 1. When a model
// exists, the row gets a copy of it made with the row number; otherwise OnInitRow may supply an
// object. A column outside a table gives an empty row.
TTableColumn::TNestedRow TTableColumn::MakeNested(int row) const
{
    TNestedRow nested;
    TGridTable* owner = Table();
    if (!owner)
        return nested;
    const int selector = owner->SelectorValue(row);
    const TGridTable* model = selector >= 1 && selector <= tables.Count() ? tables.Table(selector - 1) : nullptr;
    if (model)
        nested.table = std::make_unique<TGridTable>(*model, owner, row + 1);
    else if (owner->OnInitRow)
        nested.object = owner->OnInitRow(*owner, IndexInTable(), row);
    return nested;
}

// Reports a caller-made object to OnSetRow; rows holding a nested table are not reported.
void TTableColumn::NestedMade(int row) const
{
    QObject* object = nested_[static_cast<std::size_t>(row)].object.get();
    if (object && Table()->OnSetRow)
        Table()->OnSetRow(*Table(), IndexInTable(), row, object);
}

template <class F> void TTableColumn::ForEachObject(F&& f) const
{
    for (std::size_t r = 0; r < nested_.size(); ++r)
        if (QObject* object = nested_[r].object.get())
            f(static_cast<int>(r), object);
}

// Sets the title number of each nested table to its 1-based row, so every row keeps its number
// after inserts and deletes.
void TTableColumn::RenumberTitles()
{
    for (std::size_t r = 0; r < nested_.size(); ++r)
        if (TGridTable* t = nested_[r].table.get(); t && t->TitleNumber() != static_cast<int>(r) + 1)
            t->SetTitleNumber(static_cast<int>(r) + 1);
}

// All rows are built first, titles are renumbered, and only then is OnSetRow called, so each
// callback sees the final row positions.
void TTableColumn::InsertRows(int index, int count)
{
    if (index < 0 || index > CellCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    for (int k = 0; k < count; ++k)
        nested_.insert(nested_.begin() + index + k, MakeNested(index + k));
    RenumberTitles();
    for (int k = 0; k < count; ++k)
        NestedMade(index + k);
}

void TTableColumn::DeleteRow(int index)
{
    EraseValue(nested_, index);
    RenumberTitles();
}

void TTableColumn::RebuildRow(int row)
{
    CheckRow(row);
    nested_[static_cast<std::size_t>(row)] = MakeNested(row);
    NestedMade(row);
}

TGridTable* TTableColumn::AsTable(int row) const
{
    CheckRow(row);
    return nested_[static_cast<std::size_t>(row)].table.get();
}

// Returns the nested table when the row has one, otherwise the caller-made object, which may be
// null.
QObject* TTableColumn::AsObject(int row) const
{
    CheckRow(row);
    const TNestedRow& nested = nested_[static_cast<std::size_t>(row)];
    return nested.table ? nested.table.get() : nested.object.get();
}

// OnGetButtonCaption overrides the caption. Without it, the nested table's trimmed window title is
// used, and a row without a table gives an empty caption.
QString TTableColumn::AsText(int row) const
{
    if (Table() && Table()->OnGetButtonCaption)
        return Table()->OnGetButtonCaption(*Table(), IndexInTable(), row);
    const TGridTable* nested = AsTable(row);
    return nested ? nested->WindowTitle().trimmed() : QString();
}

// Nested tables are asked first, and OnGetChanged is asked only when none of them changed; after
// the first true answer, the remaining rows are not asked.
bool TTableColumn::IsChanged() const
{
    bool changed = std::any_of(nested_.begin(), nested_.end(),
                               [](const TNestedRow& n) { return n.table && n.table->IsChanged(); });
    if (!changed && Table() && Table()->OnGetChanged)
        ForEachObject([&](int row, QObject* object) {
            changed = changed || Table()->OnGetChanged(*Table(), IndexInTable(), row, object);
        });
    return changed;
}

void TTableColumn::Hide()
{
    for (const TNestedRow& n : nested_)
        if (n.table)
            n.table->Hide();
    if (Table() && Table()->OnHide)
        ForEachObject([&](int row, QObject* object) { Table()->OnHide(*Table(), IndexInTable(), row, object); });
}

void TTableColumn::ResetChanged()
{
    for (const TNestedRow& n : nested_)
        if (n.table)
            n.table->ResetChanged();
    if (Table() && Table()->OnResetChanged)
        ForEachObject(
            [&](int row, QObject* object) { Table()->OnResetChanged(*Table(), IndexInTable(), row, object); });
}

int TTableColumn::ColumnWidth(const QFontMetrics& metrics, int pixelsPerInch) const
{
    return AtLeast(TColumn::ColumnWidth(metrics, pixelsPerInch), 2.0, pixelsPerInch);
}

void TTableColumn::SetUnits(TUnitSystem, TUnitSystem toUnits)
{
    for (const TNestedRow& n : nested_)
        if (n.table)
            n.table->SetUnits(toUnits);
    if (Table() && Table()->OnSetUnits)
        ForEachObject(
            [&](int row, QObject* object) { Table()->OnSetUnits(*Table(), IndexInTable(), row, object, toUnits); });
}

// Writes -1 for a selector item that has no table.
void TTableColumn::WriteData(TColumnStreamWriter& writer) const
{
    TColumn::WriteData(writer);
    writer.WriteString(kTableColumnMark);
    writer.WriteListBegin();
    for (int i = 0; i < tables.Count(); ++i) {
        const TGridTable* table = tables.Table(i);
        writer.WriteInteger(table ? table->Identifier() : -1);
    }
    writer.WriteListEnd();
}

QWidget* TTableColumn::CreateControl(int row, QWidget* parent)
{
    auto* button = new QPushButton(AsText(row), parent);
    ConnectReportingErrors(button, &QPushButton::clicked, button, [this, row] {
        TGridTable* owner = Table();
        if (owner && owner->OnButtonClick) {
            owner->OnButtonClick(*owner, IndexInTable(), row);
            return;
        }
        // The row was captured when the button was made and may no longer exist, so it is checked
        // before the nested table opens; OnButtonClick replaces this default completely.
        if (row < CellCount())
            if (TGridTable* nested = AsTable(row))
                nested->ShowEditor();
    });
    return button;
}

std::unique_ptr<TColumn> TTableColumn::Clone() const
{
    auto column = std::make_unique<TTableColumn>();
    CopyDefinitionTo(*column);
    column->tables = tables;
    return column;
}

// Pads with null entries or drops entries from the end until the list holds count tables.
void TTableColumn::ResizeTableList(int count)
{
    while (tables.Count() < count)
        tables.AddTable(nullptr);
    while (tables.Count() > count)
        tables.Delete(tables.Count() - 1);
}

// ---------------------------------------------------------------- TStringColumn

std::unique_ptr<TColumn> TStringColumn::CreateFromReader(TColumnStreamReader& reader, TGridTable&)
{
    auto column = std::make_unique<TStringColumn>();
    column->ReadBase(reader);
    column->defaultText = reader.ReadString();
    // The minimum width in inches is read as a float and later widens the column in ColumnWidth.
    column->minimumWidthInches = reader.ReadFloat();
    return column;
}

void TStringColumn::InsertRows(int index, int count) { InsertValues(values_, index, count, defaultText); }

void TStringColumn::DeleteRow(int index) { EraseValue(values_, index); }

QString TStringColumn::AsText(int row) const
{
    CheckRow(row);
    return values_[static_cast<std::size_t>(row)];
}

// Stores the text as given, with no evaluation and no check for unchanged values, in every row
// RowsReached gives.
void TStringColumn::SetText(int row, const QString& text)
{
    CheckRow(row);
    for (int r : RowsReached(row)) {
        values_[static_cast<std::size_t>(r)] = text;
        CellChanged(r);
    }
}

int TStringColumn::ColumnWidth(const QFontMetrics& metrics, int pixelsPerInch) const
{
    return AtLeast(TColumn::ColumnWidth(metrics, pixelsPerInch), static_cast<double>(minimumWidthInches),
                   pixelsPerInch);
}

void TStringColumn::WriteData(TColumnStreamWriter& writer) const
{
    TColumn::WriteData(writer);
    writer.WriteString(defaultText);
    writer.WriteFloat(minimumWidthInches);
}

std::unique_ptr<TColumn> TStringColumn::Clone() const
{
    auto column = std::make_unique<TStringColumn>();
    CopyDefinitionTo(*column);
    column->defaultText = defaultText;
    column->minimumWidthInches = minimumWidthInches;
    return column;
}

} // namespace veldo
