// Soil values a ticked method cannot compute without, typed in the layer window as a
// user does: Run refuses a sand layer without friction angle or blow count, and a
// CPT-based method without any cone resistance; it asks before API RP-2A or Revised
// Lambda take an end bearing of 0 from a sand layer without Nq.
#include "DataEdit.h"
#include "MainTestSupport.h"
#include "Messages.h"
#include "SoilLayers.h"
#include "compmeth.h"
#include "soils.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>

#include <gtest/gtest.h>

namespace veldo {
namespace {

const QString Completed =
    QStringLiteral("Computations are completed. Please, check output file for results or error messages.");

class SoilValueChecksTest : public test::TMainWindowTest {
protected:
    // In the Soil Layers window, the button of layer `row` (from 0) opens the modal
    // layer window; `act` works in it and closes it with the tab's Close button.
    void EditLayer(int row, const std::function<void(TDlgSoils&)>& act)
    {
        auto& layers =
            test::OpenByMenu<TDlgSoilLayers>(Form(), QStringLiteral("DataMenu"), QStringLiteral("DataSoilLayers"));
        bool ran = false;
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<TDlgSoils*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            QApplication::setActiveWindow(window);
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            act(*window);
            test::Click(*window->findChild<QPushButton*>(QStringLiteral("Button1"))); // sand tab
            ran = true;
        });
        QTest::mouseClick(layers.LayerButton(row), Qt::LeftButton);
        EXPECT_TRUE(ran);
        QApplication::processEvents();
    }
    void Run()
    {
        messages_->Clear();
        QFile::remove(dir_.filePath(QStringLiteral("job.vd7o")));
        Choose(QStringLiteral("ComputationMenu"), QStringLiteral("CompRun"));
    }
    bool EngineRan() const { return QFile::exists(dir_.filePath(QStringLiteral("job.vd7o"))); }
    QString Saved() const
    {
        QFile file(dir_.filePath(QStringLiteral("job.vd7d")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
};

// The English example: layer 1 sand 0-15 ft (30 and 31 degrees, no blow count),
// layer 3 sand 45-70 ft, FHWA, USACE, Revised Lambda and API RP-2A ticked.
TEST_F(SoilValueChecksTest, ASandLayerWithoutFrictionAngleOrBlowCountIsRefused)
{
    StartOnExample(QStringLiteral("PipeSandClay_English"));
    EditLayer(0, [](TDlgSoils& w) { test::Enter(*w.Field(3), QStringLiteral("0")); });
    Run();
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{"Friction angle or SPT blow count for layer 1 should be "
                                                       "greater than zero.\rPlease check input data (Soils/Sand "
                                                       "Window)"});
    EXPECT_EQ(messages_->Entries()[0].kind, TMessageKind::Warning);
    EXPECT_FALSE(EngineRan());
    EXPECT_TRUE(Saved().contains("\r\n0.0 1 0.8 110 0 20 \r\n")); // what was typed is kept

    // Blow counts instead: the engine estimates the friction angle from them.
    EditLayer(0, [](TDlgSoils& w) {
        test::Click(*w.RadioButton(2));
        test::Enter(*w.Field(5), QStringLiteral("12"));
        test::Enter(*w.Field(6), QStringLiteral("14"));
    });
    Run();
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{Completed});
    EXPECT_TRUE(EngineRan());
}

TEST_F(SoilValueChecksTest, NqOfZeroAsksBeforeTheEndBearingOfApiAndLambdaIsZero)
{
    StartOnExample(QStringLiteral("PipeSandClay_English"));
    EditLayer(2, [](TDlgSoils& w) { test::Enter(*w.Field(10), QStringLiteral("0")); });
    const QString both = QStringLiteral("Nq is 0 in sand layer 3: the end bearing of API RP-2A and Revised Lambda "
                                        "will be 0 there. Run anyway?");
    messages_->QueueAnswer(TMessageAnswer::No);
    Run();
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{both});
    EXPECT_EQ(messages_->Entries()[0].kind, TMessageKind::Question);
    EXPECT_FALSE(EngineRan());
    messages_->QueueAnswer(TMessageAnswer::Yes);
    Run();
    EXPECT_EQ(messages_->Texts(), (std::vector<QString>{both, Completed}));
    EXPECT_TRUE(EngineRan());

    // On the methods window, Revised Lambda drives the load settlement and API is
    // unticked: Revised Lambda alone reads Nq, whose fields stay open to it.
    auto& methods = test::OpenByMenu<TfrmWaterDepth>(Form(), QStringLiteral("DataMenu"), QStringLiteral("DataMethods"));
    test::Click(test::Child<QRadioButton>(methods, QStringLiteral("OptLamda")));
    auto& tabs = test::Child<QTabWidget>(methods, QStringLiteral("PageControl1"));
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(1).center());
    test::Click(test::Child<QCheckBox>(methods, QStringLiteral("CheckBox4")));
    EditLayer(2, [](TDlgSoils& w) {
        EXPECT_TRUE(w.Field(9)->isEnabled());
        test::Enter(*w.Field(10), QStringLiteral("25"));
        test::Enter(*w.Field(9), QStringLiteral("0"));
    });
    messages_->QueueAnswer(TMessageAnswer::No);
    Run();
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{"Nq is 0 in sand layer 3: the end bearing of Revised Lambda "
                                                       "will be 0 there. Run anyway?"});
    EXPECT_TRUE(Saved().contains("\r\n45 1 0.8 62 34 0 \r\n"));
    EXPECT_TRUE(Saved().contains("\r\n70 1 0.8 62 35 25 \r\n"));

    // Nq given at both ends: no question.
    EditLayer(2, [](TDlgSoils& w) { test::Enter(*w.Field(9), QStringLiteral("30")); });
    Run();
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{Completed});
}

// The English example with the offshore methods on and NGI ticked, its CPT file empty.
TEST_F(SoilValueChecksTest, ACptMethodWithoutConeResistanceIsRefused)
{
    const QString project = test::CopyExampleAsJob(dir_, QStringLiteral("PipeSandClay_English"));
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromLatin1(file.readAll());
    file.close();
    text.replace(QStringLiteral("\r\n0 1 1 0 4 0 0\r\n1 1 1 1 0 0 0 0 0 \r\n"),
                 QStringLiteral("\r\n0 1 1 0 4 1 0\r\n1 1 1 1 0 1 0 0 0 \r\n"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toLatin1());
    file.close();
    form_.reset();
    form_ = test::StartWithEngine(dir_, dialogs_, shell_, project);

    const auto refused = [](int layer) {
        return QStringLiteral("NGI needs the cone resistance: layer %1 has no Qc and no blow count, and the CPT data "
                              "holds no points.\rPlease check input data (Soils/Sand Window or Data of Cone "
                              "Penetration Test window)")
            .arg(layer);
    };
    Run();
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{refused(1)});
    EXPECT_FALSE(EngineRan());

    // A blow count in layer 1 (2.8 pa N), a Qc in layer 3.
    EditLayer(0, [](TDlgSoils& w) {
        test::Click(*w.RadioButton(2));
        test::Enter(*w.Field(5), QStringLiteral("20"));
        test::Enter(*w.Field(6), QStringLiteral("20"));
    });
    Run();
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{refused(3)});
    EditLayer(2, [](TDlgSoils& w) {
        test::Enter(*w.Field(15), QStringLiteral("200000"));
        test::Enter(*w.Field(16), QStringLiteral("240000"));
    });
    Run();
    EXPECT_EQ(messages_->Texts(), std::vector<QString>{Completed});
    EXPECT_TRUE(EngineRan());
}

} // namespace
} // namespace veldo
