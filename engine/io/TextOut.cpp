/*
 * Writes line records either to a file it creates or to standard output. A created file's records
 * collect in pending_ and go through the replaceable file writer once they reach kFlushSize, and
 * again on close. Console records go straight out through std::fwrite and std::fputc. Any short
 * write clears good_, and only open or attachConsole sets it again.
 */
#include "TextOut.h"

namespace veldo {

namespace {

std::size_t systemWrite(const void* data, std::size_t size, std::FILE* file)
{
    return std::fwrite(data, 1, size, file);
}

FileWriter fileWriter = systemWrite;

} // namespace

// A null writer restores systemWrite, so flushPending never calls a null fileWriter.
void SetFileWriter(FileWriter writer) { fileWriter = writer ? writer : systemWrite; }

bool TextOut::open(const std::string& path)
{
    // Closing first flushes and releases any earlier stream. created_ is set only by a successful
    // open, so a console stream never reports writeFailed.
    close();
    file_ = std::fopen(path.c_str(), "wb");
    owned_ = file_ != nullptr;
    good_ = file_ != nullptr;
    created_ = file_ != nullptr;
    return file_ != nullptr;
}

void TextOut::attachConsole()
{
    close();
    file_ = stdout;
    owned_ = false;
    good_ = true;
    created_ = false;
}

void TextOut::close()
{
    if (file_ && owned_) {
        // Pending records go out before fclose. A failed flush or a failed fclose leaves good_
        // false after the stream is gone.
        flushPending();
        if (std::fclose(file_) != 0)
            good_ = false;
    } else if (file_) {
        std::fflush(file_);
    }
    file_ = nullptr;
    owned_ = false;
    pending_.clear();
}

void TextOut::flushPending()
{
    // A short write counts as a failure, and the pending text is dropped either way.
    if (!pending_.empty() && fileWriter(pending_.data(), pending_.size(), file_) != pending_.size())
        good_ = false;
    pending_.clear();
}

void TextOut::put(std::string_view record)
{
    if (std::fwrite(record.data(), 1, record.size(), file_) != record.size())
        good_ = false;
}

void TextOut::line(std::string_view text)
{
    if (!file_)
        return;
    if (owned_) {
        pending_.append(text);
        pending_ += '\n';
        if (pending_.size() >= kFlushSize)
            flushPending();
        return;
    }
    if (!text.empty())
        put(text);
    if (std::fputc('\n', file_) == EOF)
        good_ = false;
}

void TextOut::write(std::string_view format, std::initializer_list<FmtArg> args)
{
    if (owned_) {
        // Formatted straight into the pending text; a malformed format (which
        // throws) leaves no part of its record behind.
        const std::size_t before = pending_.size();
        try {
            appendFmt(pending_, format, args, overflow_);
        } catch (...) {
            // Cutting back to the saved size removes any partly formatted text, so the pending
            // buffer holds only whole records.
            pending_.resize(before);
            throw;
        }
        pending_ += '\n';
        if (pending_.size() >= kFlushSize)
            flushPending();
        return;
    }
    record_.clear();
    appendFmt(record_, format, args, overflow_); // a malformed format throws even without a file
    if (!file_)
        return;
    record_ += '\n';
    put(record_);
}

} // namespace veldo
