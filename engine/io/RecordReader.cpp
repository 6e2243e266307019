/*
 * Reads the input files line by line and number by number, with the reader's position kept for
 * messages. The constructor splits the text into lines. Then each record() takes the next line and
 * cuts it into words, and integer(), real() and code() use those words in order. text() takes a
 * whole line without cutting it. Every reading error throws RunStop with the file name and the
 * line and item. ReadWholeFile loads a file only if it is a regular file and within the size
 * limit.
 */
#include "RecordReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "InputRead.h"

namespace veldo {

namespace {

// A UTF-8 continuation byte (10xxxxxx) goes on a character begun before it.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

// Counts a character at each lead byte and takes the continuation bytes after it, so a multibyte
// character is never cut. taken gets fewer than count when s runs out first.
std::string_view Utf8Prefix(std::string_view s, size_t count, size_t* taken)
{
    size_t bytes = 0;
    size_t characters = 0;
    while (bytes < s.size() && characters < count) {
        ++bytes;
        while (bytes < s.size() && continuationByte(s[bytes]))
            ++bytes;
        ++characters;
    }
    if (taken)
        *taken = characters;
    return s.substr(0, bytes);
}

// Pads to exactly width characters, not bytes. Example: "ABC" at width 5 gives "ABC  ", and a
// longer text is cut at 5 characters.
std::string FixedText(std::string_view s, size_t width)
{
    size_t characters = 0;
    std::string t(Utf8Prefix(s, width, &characters));
    t.append(width - characters, ' ');
    return t;
}

// Trims spaces only, not tabs. A text of all spaces gives an empty string.
std::string TrimRight(std::string_view s)
{
    const auto end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// Two blank lines, then three lines indented by ten blanks.
std::vector<std::string> FailureMessage(const std::string& first, const std::string& second)
{
    const std::string indent(10, ' ');
    return {"", "", indent + first, indent + second, indent + "COMPUTATION DOES NOT PROCEED."};
}

// A final newline adds no empty line, because the loop stops when pos reaches the end. Blank lines
// inside the text are kept, so line numbers match the file.
RecordReader::RecordReader(std::string_view text, std::string_view fileName) : fileName_(fileName)
{
    // Spreadsheets and editors may start a UTF-8 text with a byte-order mark.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // A CRLF file loses its carriage return here.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.emplace_back(line);
        pos = end + 1;
    }
}

// Clears the words, so an integer() or real() call right after this fails until record() is
// called.
std::string RecordReader::text()
{
    words_.clear();
    item_ = 0;
    return std::string(nextLine());
}

// Words are separated by any run of blanks or tabs. A blank line gives no words, so reading from
// it fails.
void RecordReader::record()
{
    words_.clear();
    item_ = 0;
    const std::string_view line = nextLine();
    size_t pos = 0;
    for (;;) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos)
            break;
        size_t end = line.find_first_of(" \t", pos);
        if (end == std::string_view::npos)
            end = line.size();
        words_.push_back(line.substr(pos, end - pos));
        pos = end;
    }
}

// from_chars rejects a leading '+', so it is removed first. The whole word must be used: "12x"
// fails at the x, and "+" alone fails as empty. Reading into long long lets values beyond int be
// caught.
int RecordReader::integer()
{
    const std::string_view w = word("AN INTEGER");
    std::string_view digits = w;
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    long long v = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size() || v < INT_MIN || v > INT_MAX)
        fail("AN INTEGER WAS EXPECTED BUT \"" + std::string(w) + "\" WAS FOUND.");
    return static_cast<int>(v);
}

// Example: "1.5D3" reads as 1.5E3 = 1500. from_chars accepts "inf" and "nan", and the isfinite
// check refuses them.
double RecordReader::real()
{
    const std::string_view w = word("A REAL NUMBER");
    std::string t(w);
    if (!t.empty() && t.front() == '+')
        t.erase(0, 1);
    // Fortran-style exponent letters D and Q read like E.
    std::replace_if(
        t.begin(), t.end(), [](char c) { return c == 'd' || c == 'D' || c == 'q' || c == 'Q'; }, 'E');
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
        fail("A REAL NUMBER WAS EXPECTED BUT \"" + std::string(w) + "\" WAS FOUND.");
    return v;
}

// A word that is not a number already fails in real() with Failed. A number that is not a whole
// number or lies out of range stops with Stopped; for example, 2.5 is refused.
double RecordReader::code(int lo, int hi)
{
    const double v = real();
    if (v < lo || v > hi || v != std::floor(v)) {
        const std::string range = std::to_string(lo) + " TO " + std::to_string(hi);
        throw RunStop(RunStatus::Stopped,
                      FailureMessage("ERROR READING FILE " + fileName_,
                                     where() + ": A WHOLE NUMBER FROM " + range + " WAS EXPECTED BUT \"" +
                                         std::string(words_[item_ - 1]) + "\" WAS FOUND."));
    }
    return v;
}

// next_ counts the lines taken, starting at 1, which is the number where() reports.
std::string_view RecordReader::nextLine()
{
    ++next_;
    if (next_ > lines_.size())
        fail("THE LINE IS MISSING (END OF FILE).");
    return lines_[next_ - 1];
}

// item_ advances before the check, so a missing value is named by its own item number.
std::string_view RecordReader::word(std::string_view kind)
{
    ++item_;
    if (item_ > words_.size())
        fail(std::string(kind) + " WAS EXPECTED BUT THE LINE HOLDS ONLY " + std::to_string(words_.size()) +
             " VALUE(S).");
    return words_[item_ - 1];
}

std::string RecordReader::where() const
{
    std::string text = "LINE " + std::to_string(next_);
    if (item_ > 0)
        text += ", ITEM " + std::to_string(item_);
    return text;
}

// Every reading failure carries the Failed status.
void RecordReader::fail(const std::string& what) const
{
    throw RunStop(RunStatus::Failed, FailureMessage("ERROR READING FILE " + fileName_, where() + ": " + what));
}

std::string ReadWholeFile(const std::string& path)
{
    // Checked before the open: a pipe would block the run for ever, a device such
    // as /dev/zero would never end.
    if (!IsRegularFileOrMissing(path))
        throw RunStop(RunStatus::Failed,
                      FailureMessage("ERROR OPENING FILE " + path, "THE FILE IS NOT A REGULAR FILE."));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw RunStop(RunStatus::Failed,
                      FailureMessage("ERROR OPENING FILE " + path, "THE FILE DOES NOT EXIST OR CANNOT BE READ."));
    std::string content;
    std::array<char, 65536> buffer;
    do {
        // One byte over the limit tells a file that is too large, even one still growing.
        const std::size_t room = MaxInputFileBytes + 1 - content.size();
        in.read(buffer.data(), static_cast<std::streamsize>(std::min(buffer.size(), room)));
        content.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (content.size() > MaxInputFileBytes)
            throw RunStop(RunStatus::Failed,
                          FailureMessage("ERROR READING FILE " + path, "THE FILE IS LARGER THAN 64 MB."));
    } while (in);
    // The end of the file stops the loop normally; only bad() marks a real read error.
    if (in.bad())
        throw RunStop(RunStatus::Failed, FailureMessage("ERROR READING FILE " + path, "THE FILE CANNOT BE READ."));
    return content;
}

// A missing path or an unreadable status counts as allowed, so the open that follows reports the
// file as missing.
bool IsRegularFileOrMissing(const std::string& path)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec); // follows links
    return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status);
}

} // namespace veldo
