#include "PrintOutput.h"
#include "MessageCatalogue.h"

#include "FilePaths.h"
#include "Messages.h"
#include "SafeWrite.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPrinter>

#include <cerrno>
#include <map>
#include <optional>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace veldo {
namespace {

QString systemReason(int error) { return QString::fromStdString(SystemErrorText(error)); }

// Why no file can be written at the path (without changing a file that is there).
QString fileProblem(const QString& path)
{
    const std::filesystem::path name = FileSystemPath(path);
    const bool existed = ::access(name.c_str(), F_OK) == 0;
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return systemReason(errno);
    ::close(fd);
    if (!existed)
        ::unlink(name.c_str());
    return Msg(TMsg::FileNotCompleted);
}

void showPrinterFailure(const QPrinter& printer)
{
    const QString file = printer.outputFileName();
    if (file.isEmpty())
        Messages().Information(Msg(TMsg::PrinterNotOpened));
    else
        Messages().Information(Msg(TMsg::FileNotWritten, file, fileProblem(file)));
}

// A PDF is painted into memory and then written with the safe writer: a full disk or
// a failure part-way reports the system's reason and leaves an earlier file as it was
// (the printer's own file output would report success over a cut file).
struct TPdfInMemory {
    int fd = -1;
    QString target;
};

std::map<const QPrinter*, TPdfInMemory>& pdfsInMemory()
{
    static std::map<const QPrinter*, TPdfInMemory> painting;
    return painting;
}

// Points the printer at a file in memory instead of its PDF file (when one can be made).
void paintPdfInMemory(QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    const int fd = ::memfd_create("veldo-pdf", MFD_CLOEXEC);
    if (fd < 0)
        return; // the printer writes the file itself
    pdfsInMemory()[&printer] = {fd, printer.outputFileName()};
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(fd));
}

// Gives the printer its PDF file back; the painted bytes (nullopt without a file in memory).
std::optional<QByteArray> takePdfFromMemory(QPrinter& printer)
{
    const auto found = pdfsInMemory().find(&printer);
    if (found == pdfsInMemory().end())
        return std::nullopt;
    const TPdfInMemory pdf = found->second;
    pdfsInMemory().erase(found);
    printer.setOutputFileName(pdf.target);
    QFile memory;
    ::lseek(pdf.fd, 0, SEEK_SET);
    if (!memory.open(pdf.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(pdf.fd);
        return QByteArray();
    }
    return memory.readAll();
}

// A PDF ends with its end-of-file marker.
bool completePdf(const QByteArray& bytes) { return bytes.startsWith("%PDF") && bytes.trimmed().endsWith("%%EOF"); }

// Writes the painted PDF to the printer's file; false after showing why it failed.
bool placePdf(const QPrinter& printer, const QByteArray& bytes)
{
    const QString file = printer.outputFileName();
    QString reason;
    if (!completePdf(bytes))
        reason = Msg(TMsg::FileNotCompleted);
    else if (const auto failure = WriteFilesTogether({{FileSystemPath(file), bytes.toStdString()}}))
        reason = QString::fromStdString(failure->reason);
    else
        return true;
    Messages().Information(Msg(TMsg::FileNotWritten, file, reason));
    return false;
}

// The classic 16-colour table.
QList<QRgb> SixteenColors()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage BlackAndWhite(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage mono(rgb.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.setDotsPerMeterX(rgb.dotsPerMeterX());
    mono.setDotsPerMeterY(rgb.dotsPerMeterY());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            mono.setPixel(x, y, (line[x] & 0xFFFFFFu) == 0xFFFFFFu ? 0 : 1);
    }
    return mono;
}

} // namespace

QImage WithBitmapColors(const QImage& image, TBitmapColors colors)
{
    constexpr auto nearest = Qt::ThresholdDither | Qt::AvoidDither;
    switch (colors) {
    case TBitmapColors::BlackAndWhite:
        return BlackAndWhite(image);
    case TBitmapColors::Colors16:
        return image.convertToFormat(QImage::Format_Indexed8, SixteenColors(), nearest);
    case TBitmapColors::Colors256: {
        QImage indexed = image.convertToFormat(QImage::Format_Indexed8, nearest);
        // A table of fewer than 17 colours would be written with 4 bits per pixel.
        QList<QRgb> table = indexed.colorTable();
        table.resize(256, qRgb(0, 0, 0));
        indexed.setColorTable(table);
        return indexed;
    }
    case TBitmapColors::HighColor:
    case TBitmapColors::TrueColor:
        break;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

bool SaveBitmapFile(const QImage& image, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QString reason;
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP")) {
        reason = Msg(TMsg::PictureNotEncoded);
    } else if (const auto failure = WriteFilesTogether({{FileSystemPath(path), bytes.toStdString()}})) {
        reason = QString::fromStdString(failure->reason);
    } else {
        return true;
    }
    Messages().Information(Msg(TMsg::BitmapNotWritten, path, reason));
    return false;
}

bool BeginPrinting(QPainter& painter, QPrinter& printer)
{
    paintPdfInMemory(printer);
    if (painter.begin(&printer))
        return true;
    takePdfFromMemory(printer);
    showPrinterFailure(printer);
    return false;
}

bool EndPrinting(QPainter& painter, QPrinter& printer)
{
    const bool ended = painter.end();
    const std::optional<QByteArray> pdf = takePdfFromMemory(printer);
    if (ended && pdf)
        return placePdf(printer, *pdf);
    if (ended)
        return true;
    showPrinterFailure(printer);
    return false;
}

} // namespace veldo
