/*
 * Keeps column definitions as a flat sequence of tagged values, where ListBegin and ListEnd
 * markers bracket nested lists, and converts that sequence to and from a JSON array.
 * TColumnStreamWriter appends one value per call. TColumnStreamReader walks the same sequence with
 * a position and throws EReadError when the next value has another kind or the sequence is used
 * up, so values must be read in the order they were written. On the JSON side each list becomes a
 * nested array, an integer becomes a bare number and a float becomes an object holding its text
 * under the key Float.
 */
#include "ColumnStream.h"

#include "NumText.h"
#include "TableErrors.h"

#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace veldo {
namespace {

const char* const kInvalidValue = "Invalid property value";
const char* const kReadError = "Stream read error";
const char* const kInvalidJson = "Invalid column stream value";
const QString kFloatKey = QStringLiteral("Float");

TStreamValue Make(TStreamValue::Kind kind)
{
    TStreamValue v;
    v.kind = kind;
    return v;
}

// Declared ahead because array items can themselves be arrays, so this function and
// AppendJsonArray call each other.
void AppendJsonValue(const QJsonValue& item, TStreamValues& out);

void AppendJsonArray(const QJsonArray& array, TStreamValues& out)
{
    for (const QJsonValue item : array)
        AppendJsonValue(item, out);
}

void AppendJsonValue(const QJsonValue& item, TStreamValues& out)
{
    if (item.isBool()) {
        TStreamValue v = Make(TStreamValue::Kind::Boolean);
        v.boolean = item.toBool();
        out.push_back(v);
    } else if (item.isString()) {
        TStreamValue v = Make(TStreamValue::Kind::String);
        v.text = item.toString();
        out.push_back(v);
    } else if (item.isDouble()) {
        // A bare JSON number is read only as an Integer, so it must be whole and fit an int: 3.0
        // gives Integer 3, while 3.5 or 3e10 throws. Floats never reach this branch, because
        // StreamToJson writes them as Float objects.
        const double d = item.toDouble();
        if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            throw EReadError(kInvalidJson);
        TStreamValue v = Make(TStreamValue::Kind::Integer);
        v.integer = static_cast<int>(d);
        out.push_back(v);
    } else if (item.isArray()) {
        out.push_back(Make(TStreamValue::Kind::ListBegin));
        AppendJsonArray(item.toArray(), out);
        out.push_back(Make(TStreamValue::Kind::ListEnd));
    } else if (item.isObject() && item.toObject().size() == 1 && item.toObject().value(kFloatKey).isString()) {
        const auto real = parseFloat(item.toObject().value(kFloatKey).toString().toStdString());
        if (!real)
            throw EReadError(kInvalidJson);
        TStreamValue v = Make(TStreamValue::Kind::Float);
        v.real = *real;
        out.push_back(v);
    } else {
        throw EReadError(kInvalidJson);
    }
}

} // namespace

// Only the field that matches the kind is compared, so two ListBegin or two ListEnd markers are
// equal by kind alone.
bool operator==(const TStreamValue& a, const TStreamValue& b)
{
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case TStreamValue::Kind::Integer:
        return a.integer == b.integer;
    case TStreamValue::Kind::Float:
        return a.real == b.real;
    case TStreamValue::Kind::String:
        return a.text == b.text;
    case TStreamValue::Kind::Boolean:
        return a.boolean == b.boolean;
    default:
        return true;
    }
}

void TColumnStreamWriter::WriteInteger(int value)
{
    TStreamValue v = Make(TStreamValue::Kind::Integer);
    v.integer = value;
    values_.push_back(v);
}

void TColumnStreamWriter::WriteFloat(long double value)
{
    TStreamValue v = Make(TStreamValue::Kind::Float);
    v.real = value;
    values_.push_back(v);
}

void TColumnStreamWriter::WriteString(const QString& value)
{
    TStreamValue v = Make(TStreamValue::Kind::String);
    v.text = value;
    values_.push_back(v);
}

void TColumnStreamWriter::WriteBoolean(bool value)
{
    TStreamValue v = Make(TStreamValue::Kind::Boolean);
    v.boolean = value;
    values_.push_back(v);
}

void TColumnStreamWriter::WriteListBegin() { values_.push_back(Make(TStreamValue::Kind::ListBegin)); }

void TColumnStreamWriter::WriteListEnd() { values_.push_back(Make(TStreamValue::Kind::ListEnd)); }

// The kind is checked before pos_ advances, so a mismatch throws and leaves the position on the
// offending value.
const TStreamValue& TColumnStreamReader::Take(TStreamValue::Kind kind)
{
    if (NextValue() != kind)
        throw EReadError(kInvalidValue);
    return values_[pos_++];
}

// Throws at the end of the sequence rather than returning a kind, so EndOfList also throws when a
// list is never closed.
TStreamValue::Kind TColumnStreamReader::NextValue() const
{
    if (AtEnd())
        throw EReadError(kReadError);
    return values_[pos_].kind;
}

int TColumnStreamReader::ReadInteger() { return Take(TStreamValue::Kind::Integer).integer; }

long double TColumnStreamReader::ReadFloat()
{
    // An integer value is accepted where a float is expected, as the writer of
    // whole numbers may have chosen the shorter form.
    if (NextValue() == TStreamValue::Kind::Integer)
        return values_[pos_++].integer;
    return Take(TStreamValue::Kind::Float).real;
}

QString TColumnStreamReader::ReadString() { return Take(TStreamValue::Kind::String).text; }

bool TColumnStreamReader::ReadBoolean() { return Take(TStreamValue::Kind::Boolean).boolean; }

void TColumnStreamReader::ReadListBegin() { Take(TStreamValue::Kind::ListBegin); }

void TColumnStreamReader::ReadListEnd() { Take(TStreamValue::Kind::ListEnd); }

bool TColumnStreamReader::EndOfList() const { return NextValue() == TStreamValue::Kind::ListEnd; }

// Uses a stack of open arrays whose bottom entry is the result. For Integer 1, ListBegin, String
// "a", ListEnd the result is [1, ["a"]].
QJsonArray StreamToJson(const TStreamValues& values)
{
    std::vector<QJsonArray> open(1);
    for (const TStreamValue& v : values) {
        switch (v.kind) {
        case TStreamValue::Kind::Integer:
            open.back().append(v.integer);
            break;
        case TStreamValue::Kind::Float:
            // Written as text because a JSON number is held as a double and would drop the extra
            // precision of the long double.
            open.back().append(QJsonObject{{kFloatKey, QString::fromStdString(formatGeneral18(v.real))}});
            break;
        case TStreamValue::Kind::String:
            open.back().append(v.text);
            break;
        case TStreamValue::Kind::Boolean:
            open.back().append(v.boolean);
            break;
        case TStreamValue::Kind::ListBegin:
            open.emplace_back();
            break;
        case TStreamValue::Kind::ListEnd:
            // A ListEnd with no matching ListBegin would pop the result array itself, so it is
            // refused.
            if (open.size() < 2)
                throw EReadError(kInvalidJson);
            {
                QJsonArray inner = std::move(open.back());
                open.pop_back();
                open.back().append(inner);
            }
            break;
        }
    }
    // More than one array left open means a ListBegin was never closed.
    if (open.size() != 1)
        throw EReadError(kInvalidJson);
    return open.front();
}

TStreamValues StreamFromJson(const QJsonArray& array)
{
    TStreamValues values;
    AppendJsonArray(array, values);
    return values;
}

} // namespace veldo
