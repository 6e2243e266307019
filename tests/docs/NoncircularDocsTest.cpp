// How a noncircular pile is computed, as the built help and both manuals say it: the
// cross-section area taken from the tip area, the steel area of an H-pile typed as the
// constant area, and the circle of the same perimeter.
#include <gtest/gtest.h>

#include "HelpPages.h"

#include <QRegularExpression>

namespace veldo::test {
namespace {

// Text without blanks, page numbers at page breaks, and with straight quotes, so that
// line and page breaks and the typesetter's quotes of a PDF do not matter.
QString Squeezed(const QString& text)
{
    QString s = Normalized(
        QString(text).replace(QRegularExpression(QStringLiteral("\\s*\\n\\d+\\s*\\f")), QStringLiteral(" ")));
    for (const QChar quote : {QChar(0x201C), QChar(0x201D)})
        s.replace(quote, QLatin1Char('"'));
    s.remove(QLatin1Char(' '));
    return s;
}

const QString kFromTipArea =
    QStringLiteral("For a noncircular section \"Calculate from Pile Section\" uses the tip area");
const QString kSteelArea = QStringLiteral("The steel area of an H-pile goes into the constant cross-section area "
                                          "(\"Constant Cross Section Area\" of the Pile Material window)");
const QString kSamePerimeter = QStringLiteral("a circle of the same perimeter, OD = P/π");

void ExpectSays(const QString& document, const QString& text, const QStringList& sentences)
{
    ASSERT_FALSE(text.isEmpty()) << document.toStdString() << " is empty or missing";
    const QString squeezed = Squeezed(text);
    for (const QString& sentence : sentences)
        EXPECT_TRUE(squeezed.contains(Squeezed(sentence)))
            << document.toStdString() << " does not say: " << sentence.toStdString();
}

TEST(NoncircularDocs, HelpAndManualsSayWhichAreaTheStiffnessTakes)
{
    const QString help = QStringLiteral(VELDO_BIN_DIR "/VELDO_2015/");
    ExpectSays(QStringLiteral("material.html"), ReadText(help + QStringLiteral("material.html")),
               {kFromTipArea, kSteelArea});
    ExpectSays(QStringLiteral("noncircular.html"), ReadText(help + QStringLiteral("noncircular.html")),
               {kFromTipArea, kSteelArea, kSamePerimeter + QStringLiteral(", for the averaging window of the tip")});

    const QString users = QStringLiteral(VELDO_BIN_DIR "/VELDO 2015 Users Manual.pdf");
    ExpectSays(users, PdfText(users), {kFromTipArea, kSteelArea, kSamePerimeter});

    const QString technical = QStringLiteral(VELDO_BIN_DIR "/VELDO 2015 Technical Manual.pdf");
    ExpectSays(technical, PdfText(technical),
               {kFromTipArea, kSteelArea,
                kSamePerimeter + QStringLiteral(" (π = 3.1416) with ID = 0: this OD sets the perimeter of the side "
                                                "friction, the averaging window of the tip (1.5 OD above and below), "
                                                "the critical depth of the sand (10, 15 or 20 OD) and the length "
                                                "ratio TL/OD"),
                QStringLiteral("The relative stiffness of the Revised Lambda method takes the tip area in any case")});
}

} // namespace
} // namespace veldo::test
