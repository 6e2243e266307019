// The result plots of the 40-layer example printed and saved as the user does: on an
// A4 page upright and across (to PDF, no printer installed) and as bitmaps of the
// smallest and largest sizes "Save Attributes" takes. No two tick labels overlap,
// measured with the printer's and the bitmap's own font metrics.
#include "../MainTestSupport.h"
#include "PlotForm.h"
#include "PlotResults.h"
#include "PrintDialogs.h"
#include "SaveAttb.h"

#include <QFileDialog>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <sstream>

namespace veldo::test {
namespace {

std::vector<TTickLabel> AllLabels(const TPlotForm& plot, const QPaintDevice& device, const TPlotGeometry& g)
{
    std::vector<TTickLabel> labels;
    for (int area = 0; area < (plot.Plot().ShowThree ? 3 : 1); ++area) {
        const std::vector<TTickLabel> more = plot.TickLabels(device, g, area);
        labels.insert(labels.end(), more.begin(), more.end());
    }
    return labels;
}

// The overlapping pairs, described; empty when there is none.
std::string Overlaps(const std::vector<TTickLabel>& labels)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (Overlap(labels[i].Rect, labels[j].Rect))
                out << '"' << labels[j].Text.toStdString() << "\" and \"" << labels[i].Text.toStdString() << "\"; ";
    return out.str();
}

// The labels' texts in drawing order, for the failure message.
std::string Texts(const std::vector<TTickLabel>& labels)
{
    std::string s;
    for (const TTickLabel& l : labels)
        s += l.Text.toStdString() + (l.Upright ? "^ " : " ");
    return s;
}

struct TBitmapSize {
    const char* height;
    const char* width;
    const char* ppi;
};

class PrintedPlots : public TMainWindowTest {
protected:
    // "Save To Disk...": the file chosen, then size and resolution typed into "Save
    // Attributes" and OK pressed.
    void SaveBitmap(TPlotForm& plot, const QString& file, const TBitmapSize& size)
    {
        QTimer::singleShot(0, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(files, nullptr);
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<TdlgFormat*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                QApplication::setActiveWindow(dialog); // as the window system does for a new dialog
                TypeOver(*dialog->deHeight.Edit, QString::fromLatin1(size.height));
                TypeOver(*dialog->deWidth.Edit, QString::fromLatin1(size.width));
                TypeOver(*dialog->dePPI.Edit, QString::fromLatin1(size.ppi));
                dialog->btnOK->setFocus();
                QTest::keyClick(dialog->btnOK, Qt::Key_Space);
            });
            files->selectFile(file);
            QMetaObject::invokeMethod(files, "accept");
        });
        plot.MenuItem(QStringLiteral("PlotSave"))->trigger();
    }
};

TEST_F(PrintedPlots, TickLabelsOfTheFortyLayerExampleNeverOverlap)
{
    TMainForm& main = StartOnExample(QStringLiteral("large/Large40Layers_English"));
    ASSERT_TRUE(Choose(QStringLiteral("ComputationMenu"), QStringLiteral("CompRun")));
    ASSERT_TRUE(main.ResultsFlag());
    const std::size_t runMessages = messages_->Texts().size(); // "Computations are completed..."
    TScopedPrintDialogs printing;
    const std::array<const char*, ResultPlotCount> items{"GraphUSkin",   "GraphSkin",    "GraphTip",   "GraphTotal",
                                                         "GraphLoad",    "GraphCombine", "GraphAxial", "GraphTZ",
                                                         "GraphExtraTZ", "GraphQw"};
    // 2 by 2 in at 10 pixels per inch is the smallest bitmap; 32700 pixels (at 150 per
    // inch) the longest side below the 32767 limit.
    const std::array<TBitmapSize, 3> bitmaps{{{"2", "2", "10"}, {"2", "218", "150"}, {"218", "2", "150"}}};
    int shown = 0;
    for (int i = 0; i < ResultPlotCount; ++i) {
        const QString item = QString::fromLatin1(items[static_cast<std::size_t>(i)]);
        emit main.Menu(QStringLiteral("GraphicsMenu"))->aboutToShow();
        if (!main.Action(item)->isEnabled())
            continue; // no extra t-z depths in this project
        ASSERT_TRUE(Choose(QStringLiteral("GraphicsMenu"), item));
        TPlotForm* plot = main.Plots().Plot(static_cast<TResultPlot>(i)).PlotWindow();
        ASSERT_NE(plot, nullptr) << items[static_cast<std::size_t>(i)];
        ++shown;

        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            const std::string where = std::string(items[static_cast<std::size_t>(i)]) +
                                      (orientation == QPageLayout::Portrait ? " on A4 portrait" : " on A4 landscape");
            printing->OnPageSetup = [orientation](QPrinter& printer) {
                printer.setPageSize(QPageSize(QPageSize::A4));
                printer.setPageOrientation(orientation);
            };
            printing->PdfFile = dir_.filePath(QStringLiteral("%1-%2.pdf").arg(item).arg(orientation));
            plot->MenuItem(QStringLiteral("PlotPage"))->trigger();
            plot->MenuItem(QStringLiteral("PlotPrint"))->trigger();
            ASSERT_TRUE(QFileInfo(printing->PdfFile).size() > 0) << where;
            QPrinter& printer = *plot->Printer();
            ASSERT_EQ(printer.pageLayout().orientation(), orientation) << where;
            const std::vector<TTickLabel> labels = AllLabels(*plot, printer, plot->PrintGeometry(printer));
            const auto upright =
                std::count_if(labels.begin(), labels.end(), [](const TTickLabel& l) { return l.Upright; });
            EXPECT_GE(upright, 2) << where << ": " << Texts(labels);
            EXPECT_GE(std::ssize(labels) - upright, 2) << where << ": " << Texts(labels);
            EXPECT_EQ(Overlaps(labels), "") << where << ": " << Texts(labels);
        }
        for (const TBitmapSize& size : bitmaps) {
            const std::string where = std::string(items[static_cast<std::size_t>(i)]) + " as a bitmap of " +
                                      size.height + " by " + size.width + " in at " + size.ppi + " ppi";
            const QString file = dir_.filePath(QStringLiteral("%1-%2x%3.bmp").arg(item, size.height, size.width));
            SaveBitmap(*plot, file, size);
            const QImage bitmap(file, "BMP");
            const int ppi = QString::fromLatin1(size.ppi).toInt();
            ASSERT_EQ(bitmap.width(), QString::fromLatin1(size.width).toInt() * ppi) << where;
            const std::vector<TTickLabel> labels = AllLabels(*plot, bitmap, plot->BitmapGeometry(bitmap, ppi));
            EXPECT_EQ(Overlaps(labels), "") << where << ": " << Texts(labels);
            QFile::remove(file);
        }
        plot->close();
        FlushDeletes();
    }
    EXPECT_GE(shown, 8);
    EXPECT_EQ(messages_->Texts().size(), runMessages) << "no message while printing and saving";
}

} // namespace
} // namespace veldo::test
