#include "MainSettings.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <filesystem>

namespace veldo {
namespace {

const QString kGroup = QStringLiteral("2015.7.7");
const QString kEditor = QStringLiteral("Word Processor");
const QString kUpdateHost = QStringLiteral("Update Host");

QString RecentKey(int n) { return QStringLiteral("File%1").arg(n); }

// The file QSettings(IniFormat, UserScope, "Brislo", "VELDO") uses, named without making
// that object, which would read the file at once.
QString UserIniPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Brislo/VELDO.ini");
}

// A path that exists but, after following links, is no regular file (a pipe, a device):
// opening it may wait for ever or never end. A folder is no such trap.
bool IsOtherThanRegular(const QString& path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), ec);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status);
}

} // namespace

// No update-check host is built in: it is configured in the settings ("Update Host").
const QString TMainSettings::DefaultUpdateHost;

// Qt parses a settings file once and tells a format error only to the first reader:
// each constructor looks at the status of its own first reader.
TMainSettings::TMainSettings() : TMainSettings(UserIniPath()) {}

TMainSettings::TMainSettings(QString iniPath) : iniPath_(std::move(iniPath))
{
    // A file that is not a regular file is never opened: moved aside unread when it can
    // be, else left alone and no settings are read from or written to it.
    if (IsOtherThanRegular(iniPath_)) {
        setAside(TUnreadableKind::NotRegular);
        usable_ = unreadableKeptAs_.has_value();
        return;
    }
    if (QSettings(iniPath_, QSettings::IniFormat).status() == QSettings::FormatError)
        setAside(TUnreadableKind::Damaged);
}

bool TMainSettings::KeyExists() const
{
    if (!usable_)
        return false;
    const QSettings ini(iniPath_, QSettings::IniFormat);
    return ini.childGroups().contains(kGroup);
}

QString TMainSettings::EditorPath() const
{
    if (!usable_)
        return {};
    QSettings ini(iniPath_, QSettings::IniFormat);
    return ini.value(kGroup + QLatin1Char('/') + kEditor).toString();
}

std::optional<QStringList> TMainSettings::RecentFiles() const
{
    if (!usable_)
        return std::nullopt;
    QSettings ini(iniPath_, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return std::nullopt;
    QStringList files;
    for (int n = 1; n <= RecentCapacity; ++n)
        files.push_back(ini.value(kGroup + QLatin1Char('/') + RecentKey(n)).toString());
    return files;
}

QString TMainSettings::UpdateHost() const
{
    if (!usable_)
        return DefaultUpdateHost;
    QSettings ini(iniPath_, QSettings::IniFormat);
    const QString host = ini.value(kGroup + QLatin1Char('/') + kUpdateHost).toString().trimmed();
    return host.isEmpty() ? DefaultUpdateHost : host;
}

QString TMainSettings::Text(const QString& name) const
{
    if (!usable_)
        return {};
    QSettings ini(iniPath_, QSettings::IniFormat);
    return ini.value(kGroup + QLatin1Char('/') + name).toString().trimmed();
}

void TMainSettings::setAside(TUnreadableKind kind)
{
    unreadableKind_ = kind;
    const QString kept = iniPath_ + QStringLiteral(".unreadable");
    QFile::remove(kept);
    if (QFile::rename(iniPath_, kept))
        unreadableKeptAs_ = kept;
}

void TMainSettings::Write(const QString& editorPath, const QStringList& recentFiles) const
{
    if (!usable_)
        return;
    QSettings ini(iniPath_, QSettings::IniFormat);
    ini.beginGroup(kGroup);
    ini.setValue(kEditor, editorPath);
    for (int n = 1; n <= RecentCapacity; ++n)
        ini.setValue(RecentKey(n), n <= recentFiles.size() ? recentFiles[n - 1] : QString());
    ini.endGroup();
    ini.sync();
}

} // namespace veldo
