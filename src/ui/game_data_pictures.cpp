// Pictures from the game's archive.
#include "ui/game_data_pictures.h"

#include "editor/file_names.h"
#include "gamedata/game_archive.h"
#include "gamedata/picture_transfer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace qm {

GameDataPictures::GameDataPictures(QStringList folders)
    : folders_(std::move(folders)),
      search_(QString::fromLatin1(kGameArchiveName.data(), kGameArchiveName.size())) {}

QStringList GameDataPictures::UsualFolders() {
    QStringList folders = ProgramFolders();
#ifdef Q_OS_WIN
    // The program folders where Windows says they are, then GOG's and Steam's own defaults.
    QStringList programFolders;
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty() && !programFolders.contains(folder, Qt::CaseInsensitive)) programFolders << folder;
    }
    for (const QString& base : programFolders) {
        folders << QDir(base).filePath(QStringLiteral("Diablo"));
        folders << QDir(base).filePath(QStringLiteral("GOG Galaxy/Games/Diablo"));
        folders << QDir(base).filePath(QStringLiteral("Steam/steamapps/common/Diablo"));
    }
    const QString systemDrive = qEnvironmentVariable("SystemDrive", QStringLiteral("C:")) + QLatin1Char('/');
    folders << systemDrive + QStringLiteral("GOG Games/Diablo") << systemDrive + QStringLiteral("Diablo");
#else
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty()) prefix = QDir::homePath() + QStringLiteral("/.wine");
    for (const char* install :
         {"drive_c/Program Files/Diablo", "drive_c/Program Files (x86)/Diablo", "drive_c/GOG Games/Diablo",
          "drive_c/Diablo"})
        folders << QDir(prefix).filePath(QString::fromLatin1(install));
#endif
#ifdef Q_OS_LINUX
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (!dataHome.isEmpty()) folders << QDir(dataHome).filePath(QStringLiteral("diasurgical/devilution"));
    folders << QDir::homePath() + QStringLiteral("/.local/share/diasurgical/devilution");
#endif
    return folders;
}

namespace {
QString& ReaderProgramSetting() {
    static QString program;
    return program;
}
} // namespace

void GameDataPictures::SetReaderProgram(const QString& program) {
    ReaderProgramSetting() = program;
}

QString GameDataPictures::ReaderProgram() {
    if (!ReaderProgramSetting().isEmpty()) return ReaderProgramSetting();
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillmarrow-pictures.exe"));
#else
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("quillmarrow-pictures"));
#endif
}

GamePicturesRead GameDataPictures::ReadApart(const QString& archive) {
    QProcess reader;
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.start(ReaderProgram(), {archive});
    if (!reader.waitForStarted(kReaderSeconds * 1000))
        return {std::nullopt, "cannot be read: the picture reader (quillmarrow-pictures) does not start"};
    // Read as it comes, so that a reader writing without end is stopped at the largest reply.
    QByteArray reply;
    const QDeadlineTimer deadline{std::chrono::seconds{kReaderSeconds}};
    while (reader.state() != QProcess::NotRunning && !deadline.hasExpired() &&
           static_cast<std::size_t>(reply.size()) <= kMaxPictureReply) {
        reader.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        reply += reader.readAllStandardOutput();
    }
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished();
        if (static_cast<std::size_t>(reply.size()) > kMaxPictureReply)
            return {std::nullopt, "is damaged: the picture reader gave no usable answer"};
        return {std::nullopt, "could not be read in time"};
    }
    reply += reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return {std::nullopt, "is damaged: reading it stopped the picture reader"};
    auto decoded = DecodePictureReply(std::span(
        reinterpret_cast<const std::uint8_t*>(reply.constData()), static_cast<std::size_t>(reply.size())
    ));
    if (!decoded) return {std::nullopt, "is damaged: the picture reader gave no usable answer"};
    return std::move(*decoded);
}

void GameDataPictures::SetChosenFolder(const QString& folder) {
    if (folder == chosen_) return;
    chosen_ = folder;
    // The chosen folder wins: look again, from it.
    loaded_.reset();
    search_.Retry();
    decoded_.clear();
}

bool GameDataPictures::Available() {
    if (loaded_) return true;
    QStringList folders = folders_.isEmpty() ? UsualFolders() : folders_;
    if (!chosen_.isEmpty()) folders.prepend(chosen_);
    return search_.Find(folders, [this](const QString& path) {
        GamePicturesRead read = ReadApart(path);
        if (!read.pictures) {
            const QFileInfo file(path);
            problem_ = SourceProblem{
                file.fileName(), QDir::toNativeSeparators(file.absolutePath()),
                QString::fromStdString(read.problem)};
            return false;
        }
        loaded_ = std::move(read.pictures);
        problem_.reset();
        return true;
    });
}

std::optional<SourceProblem> GameDataPictures::Problem() {
    if (Available()) return std::nullopt;
    // A damaged archive that has since gone is no longer worth a word.
    if (problem_ && !QFileInfo::exists(QDir(problem_->folder).filePath(problem_->name))) problem_.reset();
    return problem_;
}

std::optional<SourceProblem> GameDataPictures::CheckFolder(const QString& folder) {
    const QString path =
        FolderLookup(QString::fromLatin1(kGameArchiveName.data(), kGameArchiveName.size())).Find(folder);
    if (path.isEmpty()) return SourceProblem{{}, QDir::toNativeSeparators(folder), {}};
    const GamePicturesRead read = ReadApart(path);
    if (read.pictures) return std::nullopt;
    const QFileInfo file(path);
    return SourceProblem{
        file.fileName(), QDir::toNativeSeparators(file.absolutePath()), QString::fromStdString(read.problem)};
}

std::optional<ItemImage> GameDataPictures::Picture(int code) {
    if (!Available()) return std::nullopt;
    if (const auto known = decoded_.constFind(code); known != decoded_.constEnd()) return *known;
    std::optional<ItemImage> result;
    if (const auto picture = ItemPicture(loaded_->pictures, code)) {
        QImage image(picture->width, picture->height, QImage::Format_ARGB32);
        for (int y = 0; y < picture->height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < picture->width; ++x) {
                const auto at = static_cast<std::size_t>(y * picture->width + x);
                const auto& rgb = loaded_->palette[picture->index[at]];
                line[x] = picture->opaque[at] ? qRgb(rgb[0], rgb[1], rgb[2]) : qRgba(0, 0, 0, 0);
            }
        }
        if (!image.isNull()) result = ItemImage{image, true}; // no memory for it: no picture
    }
    decoded_.insert(code, result);
    return result;
}

} // namespace qm
