// The settings file, checked as character files are before it is read.
#include "app/settings.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace qm {

namespace {
const QString kOrganization = QStringLiteral("Quillmarrow");
const QString kApplication = QStringLiteral("Quillmarrow");
} // namespace

QSettings EditorSettings() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Where Qt keeps the file here: the configuration folder, then organization/application.conf.
    const QFileInfo file(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
        kOrganization + QLatin1Char('/') + kApplication + QStringLiteral(".conf")
    );
    if (file.exists() && !file.isFile()) {
        static QTemporaryDir scratch;
        return QSettings(scratch.filePath(QStringLiteral("settings.conf")), QSettings::IniFormat);
    }
#endif
    // The default format is the platform's own (the registry on Windows) unless a test sets another.
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, kOrganization, kApplication);
}

} // namespace qm
