/*
 * Converts between numbers and decimal text without a locale. formatGeneral rounds through
 * std::to_chars in scientific form, splits the result into a digit string and an exponent
 * (Decimal), then rebuilds it as fixed or exponent text. parseFloat first checks the whole text
 * with hasDecimalSyntax, then hands it to std::from_chars. It uses orderOfMagnitude only to sort
 * out-of-range results into overflow (no result) or underflow (signed zero). parseInteger and
 * FitsDouble stand alone.
 */
#include "NumText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace veldo {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Significant digits (trailing zeros removed) and decimal exponent of a finite,
// non-zero value rounded to `digits` significant digits: value = d.ddd x 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(long double magnitude, int digits)
{
    std::array<char, 64> buf{};
    // Precision digits - 1 after the point gives `digits` significant digits: 1234.5 with 3 digits
    // yields "1.23e+03", which becomes digits "123" and exponent 3.
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::scientific, digits - 1);
    const std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    const auto ePos = text.find('e');
    Decimal d;
    for (char c : text.substr(0, ePos))
        if (isDigit(c))
            d.digits += c;
    const auto expText = text.substr(ePos + 1);
    // from_chars rejects a leading '+' but takes '-' and leading zeros, so "-05" reads as -5.
    const char* first = expText.data() + (expText.front() == '+' ? 1 : 0);
    std::from_chars(first, expText.data() + expText.size(), d.exponent);
    // "1.500e+00" keeps "15". The size check always leaves one digit, which is non-zero because
    // the magnitude is non-zero.
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

std::string scientific(const Decimal& d)
{
    std::string out(1, d.digits.front());
    if (d.digits.size() > 1)
        out += '.' + d.digits.substr(1);
    return out + 'E' + std::to_string(d.exponent);
}

std::string fixed(const Decimal& d)
{
    if (d.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    const auto intLen = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= intLen)
        return d.digits + std::string(intLen - d.digits.size(), '0');
    // Digits "12345" with exponent 2 give an integer length of 3, so the result is "123.45".
    return d.digits.substr(0, intLen) + '.' + d.digits.substr(intLen);
}

// Order of magnitude of a syntactically valid decimal text, used only to tell an
// overflowing literal from an underflowing one.
long long orderOfMagnitude(std::string_view t)
{
    long long exp = 0;
    const auto ePos = t.find_first_of("eE");
    if (ePos != std::string_view::npos) {
        for (char c : t.substr(ePos + 1))
            if (isDigit(c) && exp < 1'000'000'000)
                exp = exp * 10 + (c - '0');
        if (t.substr(ePos + 1).starts_with('-'))
            exp = -exp;
        t = t.substr(0, ePos);
    }
    const auto point = t.find('.');
    const auto intPart = t.substr(0, point);
    // Skips the sign and leading zeros: "0045.1" has firstSig 2 and size 4, giving order 1.
    const auto firstSig = intPart.find_first_not_of("+-0");
    if (firstSig != std::string_view::npos)
        return exp + static_cast<long long>(intPart.size() - firstSig) - 1;
    if (point == std::string_view::npos)
        return exp;
    const auto frac = t.substr(point + 1);
    const auto lead = frac.find_first_not_of('0');
    // "0.00012" has three leading zeros in its fraction, giving -4, the order of 1.2E-4.
    return exp - static_cast<long long>(lead == std::string_view::npos ? 0 : lead) - 1;
}

} // namespace

bool hasDecimalSyntax(std::string_view t)
{
    std::size_t i = 0;
    // Moves i past a run of digits and tells how many there were.
    const auto skipDigits = [&t, &i] {
        const std::size_t start = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        return i - start;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t mantissaDigits = skipDigits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissaDigits += skipDigits();
    }
    // Rejects "." and "+" alone; "5." and ".5" both pass.
    if (mantissaDigits == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (skipDigits() == 0)
            return false;
    }
    return i == t.size();
}

std::string formatGeneral(long double value, int digits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    // Clamps the digit count to 1..18; for example, 0 is treated as 1.
    const int precision = digits < 1 ? 1 : (digits > 18 ? 18 : digits);
    const Decimal d = toDecimal(std::fabs(value), precision);
    // With 3 digits, 1234.5 has exponent 3, which is not below 3, so it gives "1.23E3"; with 10
    // digits it gives "1234.5".
    const bool useExponent = d.exponent < -4 || d.exponent >= precision;
    std::string text = useExponent ? scientific(d) : fixed(d);
    if (value < 0)
        text.insert(text.begin(), '-');
    return text;
}

std::optional<long double> parseFloat(std::string_view text)
{
    if (!hasDecimalSyntax(text))
        return std::nullopt;
    // The '+' is stripped because from_chars does not take it. "+-1" never gets here, since
    // hasDecimalSyntax refuses it.
    const std::string_view body = text.front() == '+' ? text.substr(1) : text;
    long double value = 0;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // "1e99999" has a positive order and gives nothing; "1e-99999" underflows and gives 0 with
        // its sign kept.
        if (orderOfMagnitude(body) > 0)
            return std::nullopt;
        return body.front() == '-' ? -0.0L : 0.0L;
    }
    if (res.ec != std::errc() || res.ptr != body.data() + body.size())
        return std::nullopt;
    return value;
}

bool FitsDouble(long double value)
{
    const long double magnitude = std::fabs(value);
    // A subnormal such as 1E-310 fits a long double but is below the smallest normal double, so it
    // returns false.
    return value == 0 ||
           (magnitude >= std::numeric_limits<double>::min() && magnitude <= std::numeric_limits<double>::max());
}

std::optional<long long> parseInteger(std::string_view text)
{
    const bool plus = !text.empty() && text.front() == '+';
    const std::string_view body = plus ? text.substr(1) : text;
    // Without this test, "+-5" would lose its '+' and from_chars would read "-5". An overflowing
    // value gives result_out_of_range and so no result.
    if (body.empty() || (plus && body.front() == '-'))
        return std::nullopt;
    long long value = 0;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), value);
    if (res.ec != std::errc() || res.ptr != body.data() + body.size())
        return std::nullopt;
    return value;
}

} // namespace veldo
