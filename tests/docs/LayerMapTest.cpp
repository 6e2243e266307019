// The map of docs/ARCHITECTURE.md kept by scripts/check-layers.sh: the tree follows
// it, and an include against an arrow is named by file, line and the missing arrow.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace veldo::test {
namespace {

// The repository root, one folder above the docs directory given by the build; the script is
// always run from here, whatever tree it checks.
const QString kRoot = QStringLiteral(VELDO_DOCS_DIR "/..");

// Result of one script run; exitCode stays -1 and output empty when the script does not finish in
// time.
struct TCheck {
    int exitCode = -1;
    QString output;
};

TCheck CheckLayers(const QString& root)
{
    QProcess script;
    // Merging stderr into stdout keeps every message in one ordered stream for the exact
    // comparison below.
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), {kRoot + QStringLiteral("/scripts/check-layers.sh"), root});
    if (!script.waitForFinished(120000))
        return {};
    return {script.exitCode(), QString::fromUtf8(script.readAll())};
}

// Creates missing folders first, so files can sit deep in a fresh tree; a failed open returns from
// Write with a fatal failure.
void Write(const QTemporaryDir& dir, const QString& file, const QByteArray& text)
{
    const QString path = dir.filePath(file);
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
}

TEST(LayerMap, TheTreeFollowsTheMap)
{
    const TCheck check = CheckLayers(kRoot);
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString();
}

TEST(LayerMap, AnIncludeAgainstTheMapIsNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir, QStringLiteral("app/main/Main.h"), "#pragma once\n");
    Write(dir, QStringLiteral("app/project/DataUnit.h"), "#pragma once\n");
    Write(dir, QStringLiteral("app/input/Title.cpp"), "#include \"DataUnit.h\"\n#include \"Main.h\"\n");
    Write(dir, QStringLiteral("app/main/Main.cpp"), "#include \"Main.h\"\n#include <DataUnit.h>\n");
    const TCheck check = CheckLayers(dir.path());
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_EQ(check.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              (QStringList{"app/input/Title.cpp:2: includes Main.h from app/main; the map has no arrow app/input -> "
                           "app/main",
                           "check-layers: includes off the map (docs/ARCHITECTURE.md)"}));

    // A folder the map does not know fails as well.
    Write(dir, QStringLiteral("app/extra/Note.h"), "#pragma once\n");
    // Checked by containment only, so other lines may appear beside this one.
    EXPECT_TRUE(CheckLayers(dir.path()).output.contains("app/extra/Note.h: the folder app/extra is not on the map"));
}

} // namespace
} // namespace veldo::test
