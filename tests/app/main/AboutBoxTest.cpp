// The About box: name and version, the two links opened through the shell with the
// addresses of the settings, placeholders without them, and the Help menu item.
#include "About.h"
#include "Main.h"
#include "MainSettings.h"
#include "MainTestSupport.h"
#include "Messages.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace veldo {
namespace {

// Each test gets a fresh temporary directory for the settings file; the shell recorder keeps every
// URL it is asked to open, and the message recorder keeps any message shown.
class AboutBoxTest : public ::testing::Test {
protected:
    // Without a valid temporary directory the settings path points nowhere, so the test stops
    // here.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString IniPath() const { return dir_.filePath(QStringLiteral("VELDO.ini")); }

    void StoreAddresses(const QString& email, const QString& web) const
    {
        // The values go into the same ini file that TMainSettings later reads from IniPath(), and
        // sync() writes them to disk before it is opened.
        QSettings ini(IniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("2015.7.7/Maker E-mail"), email);
        ini.setValue(QStringLiteral("2015.7.7/Maker Web Site"), web);
        ini.sync();
    }

    QTemporaryDir dir_;
    test::TRecordingShell shell_;
    TScopedMessageRecorder messages_;
};

TEST_F(AboutBoxTest, ShowsNameVersionAndTheConfiguredLinks)
{
    // The e-mail is stored with blanks around it; the expectations show AboutLinks trims them,
    // while the web address comes through as stored.
    StoreAddresses(QStringLiteral(" office@example.org "), QStringLiteral("https://www.example.org/veldo"));
    const TAboutLinks links = AboutLinks(TMainSettings(IniPath()));
    EXPECT_EQ(links.email, "office@example.org");
    EXPECT_EQ(links.webSite, "https://www.example.org/veldo");

    TAboutBox box(shell_, links);
    EXPECT_EQ(box.ProductLabel().text(), "Veldo 2015");
    EXPECT_TRUE(box.VersionLabel().text().contains("2015.7.7"));
    EXPECT_EQ(box.Label4().text(), "office@example.org");
    EXPECT_EQ(box.Label6().text(), "https://www.example.org/veldo");
    EXPECT_TRUE(box.Label4().isEnabled());
    EXPECT_TRUE(box.Label6().isEnabled());

    box.show();
    // Left clicks on the two enabled labels reach the shell in that order: the e-mail as a mailto
    // URL, then the web address unchanged.
    QTest::mouseClick(&box.Label4(), Qt::LeftButton);
    QTest::mouseClick(&box.Label6(), Qt::LeftButton);
    ASSERT_EQ(shell_.urls.size(), 2u);
    EXPECT_EQ(shell_.urls[0], QUrl("mailto:office@example.org"));
    EXPECT_EQ(shell_.urls[1], QUrl("https://www.example.org/veldo"));
    // A right click opens nothing.
    QTest::mouseClick(&box.Label6(), Qt::RightButton);
    EXPECT_EQ(shell_.urls.size(), 2u);

    // A link the desktop cannot open says nothing more.
    shell_.succeed = false;
    // The failed open is still recorded, so the count goes from 2 to 3, yet no message is shown.
    QTest::mouseClick(&box.Label6(), Qt::LeftButton);
    EXPECT_EQ(shell_.urls.size(), 3u);
    EXPECT_TRUE(messages_->Texts().empty());
}

TEST_F(AboutBoxTest, WithoutAddressesTheLinksArePlaceholdersThatOpenNothing)
{
    // Nothing is stored, so the settings file does not exist; both labels show their placeholders,
    // are disabled, and clicks record no URL.
    TAboutBox box(shell_, AboutLinks(TMainSettings(IniPath())));
    EXPECT_EQ(box.Label4().text(), TAboutBox::EmailPlaceholder);
    EXPECT_EQ(box.Label6().text(), TAboutBox::WebPlaceholder);
    EXPECT_FALSE(box.Label4().isEnabled());
    EXPECT_FALSE(box.Label6().isEnabled());
    box.show();
    QTest::mouseClick(&box.Label4(), Qt::LeftButton);
    QTest::mouseClick(&box.Label6(), Qt::LeftButton);
    EXPECT_TRUE(shell_.urls.empty());
}

TEST_F(AboutBoxTest, HelpMenuShowsTheBoxModallyWithTheSettingsAddresses)
{
    // Only the e-mail is stored; the empty web address is expected to show the web placeholder in
    // the box.
    StoreAddresses(QStringLiteral("office@example.org"), QString());
    test::TScriptedFileDialogs dialogs;
    TMainFormOptions options;
    options.settingsFile = IniPath();
    options.programDir = dir_.path();
    options.fileDialogs = &dialogs;
    options.shell = &shell_;
    // The form is built with options naming this fixture's settings file and shell, so the box
    // from the menu reads the same addresses and opens links through the recorder.
    auto form = std::make_unique<TMainForm>(std::move(options));
    form->show();

    QAction* about = form->Action(QStringLiteral("HelpAbout"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isEnabled());
    EXPECT_EQ(about->text(), "&About...");

    bool seen = false;
    // Runs once the modal box's event loop is running; it checks the labels, clicks the e-mail
    // link and presses OK so the menu call can return. If no box is modal, seen stays false and
    // the test fails.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        EXPECT_EQ(box->Label4().text(), "office@example.org");
        EXPECT_EQ(box->Label6().text(), TAboutBox::WebPlaceholder);
        QTest::mouseClick(&box->Label4(), Qt::LeftButton);
        test::Click(box->OKButton());
    });
    // Returns when the box is closed.
    test::ChooseMenuItem(*form, QStringLiteral("HelpMenu"), QStringLiteral("HelpAbout"));
    EXPECT_TRUE(seen);
    ASSERT_EQ(shell_.urls.size(), 1u);
    EXPECT_EQ(shell_.urls[0], QUrl("mailto:office@example.org"));
}

} // namespace
} // namespace veldo
