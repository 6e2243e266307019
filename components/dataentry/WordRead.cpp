/*
 * Reads a text file into memory after checking that it is an existing regular file no larger than
 * MaxReadFileBytes, then serves it as lines of words separated by blanks. TWordReader keeps the
 * content, the current line as split by TWordContainer::split, the start of the next line, and the
 * line and word indices. ReadWord, ReadFloat and ReadInteger take words in turn across line ends,
 * while ReadLine returns the raw text of the current line and moves on. Reading past the last line
 * sets Eof, and any read after that throws EInOutError with the incomplete-file message.
 */
#include "WordRead.h"
#include "MessageCatalogue.h"

#include "FilePaths.h"
#include "NumText.h"
#include "typecheck.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

namespace veldo {

namespace {

constexpr std::string_view kIncomplete = "This file either invalid or incomplete.";
constexpr std::string_view kOutsideDoubleRange =
    "The number is outside the range of the program: 0, or from 2.2250738585072014E-308 to "
    "1.7976931348623157E+308 in magnitude.";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Any byte up to 32 counts as blank, so tabs, CR and other control bytes are trimmed like spaces;
// bytes from 128 upwards, as in UTF-8, are kept.
bool isControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string_view trimLeft(std::string_view s)
{
    while (!s.empty() && isControlOrBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

std::string_view trim(std::string_view s)
{
    s = trimLeft(s);
    while (!s.empty() && isControlOrBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

[[noreturn]] void refuseSize(const std::filesystem::path& fileName, std::uintmax_t size)
{
    throw EFileTooLarge(MsgStd(TMsg::FileTooLarge, PathText(fileName), QString::number(size)));
}

std::string readWholeFile(const std::filesystem::path& fileName)
{
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(fileName, ec);
    if (!std::filesystem::exists(status))
        throw EInOutError(MsgStd(TMsg::FileNotFound));
    if (std::filesystem::is_directory(status))
        throw EInOutError(MsgStd(TMsg::FileAccessDenied));
    // Checked before the open, which would wait for ever on a pipe; a device such
    // as /dev/zero would never end.
    if (!std::filesystem::is_regular_file(status))
        throw EFileNotRegular(MsgStd(TMsg::FileNotRegular, PathText(fileName)));
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw EInOutError(MsgStd(TMsg::FileAccessDenied));
    std::string content;
    // When the size cannot be found, ec is set and the file is read without the early refusal or
    // the reservation.
    if (const std::uintmax_t size = std::filesystem::file_size(fileName, ec); !ec) {
        if (size > MaxReadFileBytes)
            refuseSize(fileName, size);
        content.reserve(size);
    }
    // A file without a size (a pipe) or still growing is bounded all the same.
    std::array<char, 65536> buffer;
    do {
        // The room is at most MaxReadFileBytes + 1 bytes. A file of exactly the limit is read
        // whole and the loop ends; a file one byte longer pushes content over the limit and is
        // refused without reading the rest.
        const std::size_t room = MaxReadFileBytes + 1 - content.size(); // one byte over tells
        in.read(buffer.data(), static_cast<std::streamsize>(std::min(buffer.size(), room)));
        content.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
        if (content.size() > MaxReadFileBytes)
            refuseSize(fileName, content.size());
    } while (in);
    // The loop also ends at end of file, which sets eofbit and failbit; only badbit means a read
    // error.
    if (in.bad())
        throw EInOutError(MsgStd(TMsg::FileReadError));
    return content;
}

} // namespace

TWordContainer TWordContainer::split(std::string text)
{
    TWordContainer line;
    std::string_view rest = trim(text);
    while (!rest.empty()) {
        // Inside a line only space and tab separate words, and trimLeft then skips the rest of the
        // run. For example, "  a\t b " gives "a" and "b".
        const auto end = rest.find_first_of(" \t");
        line.words.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : trimLeft(rest.substr(end + 1));
    }
    // The line text keeps its inner blanks, so ReadLine returns it unchanged apart from a removed
    // CR.
    line.lineText = std::move(text);
    return line;
}

TWordReader::TWordReader(const std::filesystem::path& fileName) { load(readWholeFile(fileName)); }

TWordReader TWordReader::FromText(const std::string& content)
{
    TWordReader reader;
    reader.load(content);
    return reader;
}

void TWordReader::load(std::string content)
{
    content_ = std::move(content);
    // Spreadsheets and editors may start a UTF-8 text with a byte-order mark.
    if (content_.starts_with(kByteOrderMark))
        content_.erase(0, kByteOrderMark.size());
    enterLine(0);
}

// Lines end with LF or CR LF; a final line break adds no empty line, and an empty
// file is one empty line.
void TWordReader::enterLine(std::size_t start)
{
    const std::size_t lf = content_.find('\n', start);
    std::string line = content_.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
    if (line.ends_with('\r'))
        line.pop_back();
    current_ = TWordContainer::split(std::move(line));
    // For "a\nb\n" the first line ends at 1 and nextStart_ becomes 2. The second line ends at 3,
    // which is the last byte, so nextStart_ becomes npos and no empty third line follows.
    nextStart_ = lf == std::string::npos || lf + 1 == content_.size() ? std::string::npos : lf + 1;
}

void TWordReader::nextLine()
{
    ++lineIndex_;
    wordIndex_ = 0;
    // Past the last line the current line is emptied and Eof is set, so currentLine throws from
    // then on.
    if (nextStart_ == std::string::npos) {
        eof_ = true;
        current_ = {};
    } else {
        enterLine(nextStart_);
    }
}

bool TWordReader::Eof() const { return eof_; }

const TWordContainer& TWordReader::currentLine() const
{
    if (Eof())
        throw EInOutError(std::string(kIncomplete));
    return current_;
}

int TWordReader::WordsOnLine() const { return static_cast<int>(currentLine().words.size()); }

std::string TWordReader::ReadWord()
{
    // When the words of the current line are used up, the reader moves on by exactly one line
    // before taking a word.
    if (!Eof() && wordIndex_ == WordsOnLine())
        nextLine();
    const TWordContainer& line = currentLine();
    if (wordIndex_ >= static_cast<int>(line.words.size()))
        throw EInOutError(std::string(kIncomplete));
    return line.words[static_cast<std::size_t>(wordIndex_++)];
}

void TWordReader::failItem(std::string_view reason) const
{
    // ReadWord has already advanced wordIndex_, so it gives the 1-based position of the failing
    // word; the line number is shown from 1 as well.
    throw EInOutError(MsgStd(TMsg::ErrorOnLine, QString::number(lineIndex_ + 1), QString::number(wordIndex_),
                             QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()))));
}

long double TWordReader::ReadFloat()
{
    const auto value = parseFloat(ReadWord());
    if (!value)
        failItem("A floating point number was expected but not found.");
    if (!FitsDouble(*value))
        failItem(kOutsideDoubleRange);
    return *value;
}

std::int32_t TWordReader::ReadInteger()
{
    const auto value = parseFloat(ReadWord());
    if (!value || !IsWholeNumber(*value))
        failItem("An integer was expected but not found.");
    return static_cast<std::int32_t>(*value);
}

std::string TWordReader::ReadLine()
{
    // Returns the whole current line, however many of its words were already read, and then moves
    // to the next line.
    std::string text = currentLine().lineText;
    nextLine();
    return text;
}

} // namespace veldo
