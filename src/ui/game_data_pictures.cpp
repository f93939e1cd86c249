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
#include <QTimer>

namespace qm {

// Supplies item pictures from the game's archive, which a separate reader process decodes so that
// its crash or hang stays outside this program. Picture asks Available, which starts a reader when
// nothing is loaded and returns false at once. The reader's output gathers in reply_, and
// FinishReading then stores the pictures or the problem and calls whenRead_, after which callers
// ask again. One background read runs at a time, held by reader_ and readerDeadline_. CheckFolder
// instead waits for its own reader and leaves this state alone.
GameDataPictures::GameDataPictures(QStringList folders)
    : folders_(std::move(folders)),
      search_(QString::fromLatin1(kGameArchiveName.data(), kGameArchiveName.size())) {}

QStringList GameDataPictures::UsualFolders() {
    QStringList folders = ProgramFolders();
#ifdef Q_OS_WIN
    // The program folders where Windows says they are, then GOG's and Steam's own defaults.
    QStringList programFolders;
    // These variables often name the same folder, so repeats are dropped whatever their case.
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty() && !programFolders.contains(folder, Qt::CaseInsensitive))
            programFolders << folder;
    }
    for (const QString& base : programFolders) {
        folders << QDir(base).filePath(QStringLiteral("Diablo"));
        folders << QDir(base).filePath(QStringLiteral("GOG Galaxy/Games/Diablo"));
        folders << QDir(base).filePath(QStringLiteral("Steam/steamapps/common/Diablo"));
    }
    // SystemDrive holds a drive without a slash, such as C:, so one is added to make C:/Diablo an
    // absolute path.
    const QString systemDrive = qEnvironmentVariable("SystemDrive", QStringLiteral("C:")) + QLatin1Char('/');
    folders << systemDrive + QStringLiteral("GOG Games/Diablo") << systemDrive + QStringLiteral("Diablo");
#else
    // An unset or empty WINEPREFIX means Wine's default prefix in the home folder.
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
// One setting for the whole process, shared by the objects of this class. A change takes effect
// when the next reader starts.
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

namespace {
// The reader's answer, or why there is none: what a finished reader left on its output.
GamePicturesRead ReplyOf(const QProcess& reader, const QByteArray& reply) {
    // Checked before the bytes are decoded, since a reader that crashed may have left half a
    // reply.
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0)
        return {std::nullopt, MessageId::ReaderStopped};
    auto decoded = DecodePictureReply(std::span(
        reinterpret_cast<const std::uint8_t*>(reply.constData()), static_cast<std::size_t>(reply.size())
    ));
    if (!decoded) return {std::nullopt, MessageId::ReaderNoAnswer};
    return std::move(*decoded);
}
} // namespace

// Blocks the caller, for up to kReaderSeconds for the start and about as long again for the
// reading.
GamePicturesRead GameDataPictures::ReadApart(const QString& archive) {
    QProcess reader;
    reader.setProcessChannelMode(QProcess::SeparateChannels);
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.start(ReaderProgram(), {archive});
    if (!reader.waitForStarted(kReaderSeconds * 1000)) return {std::nullopt, MessageId::ReaderDoesNotStart};
    // Read as it comes, so that a reader writing without end is stopped at the largest reply.
    QByteArray reply;
    const QDeadlineTimer deadline{std::chrono::seconds{kReaderSeconds}};
    while (reader.state() != QProcess::NotRunning && !deadline.hasExpired() &&
           static_cast<std::size_t>(reply.size()) <= kMaxPictureReply) {
        // The deadline may pass between the loop's test and this call; the wait is then 1
        // millisecond. The loop tests size and time again after each piece.
        reader.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        reply += reader.readAllStandardOutput();
    }
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished();
        // The loop also ends on size, so this tells a reply that is too large from a reader that
        // is too slow.
        if (static_cast<std::size_t>(reply.size()) > kMaxPictureReply)
            return {std::nullopt, MessageId::ReaderNoAnswer};
        return {std::nullopt, MessageId::ReadNotInTime};
    }
    // Output may still be waiting when the process has ended; without this the reply could lack
    // its tail.
    reply += reader.readAllStandardOutput();
    return ReplyOf(reader, reply);
}

GameDataPictures::~GameDataPictures() {
    if (reader_) {
        // Disconnected before the kill, or the finished signal would run FinishReading on an
        // object being destroyed.
        reader_->disconnect();
        reader_->kill();
        reader_->waitForFinished(1000);
    }
}

// Returns at once; the outcome comes through one of the handlers below. Each disconnects the
// reader before calling FinishReading, so a read is reported once.
void GameDataPictures::StartReading(const QString& archive) {
    readingPath_ = archive;
    reply_.clear();
    reader_ = std::make_unique<QProcess>();
    QProcess* reader = reader_.get();
    reader->setProcessChannelMode(QProcess::SeparateChannels);
    reader->setStandardErrorFile(QProcess::nullDevice());
    reader->setStandardInputFile(QProcess::nullDevice());
    // Read as it comes, so that a reader writing without end is stopped at the largest reply.
    QObject::connect(reader, &QProcess::readyReadStandardOutput, reader, [this, reader] {
        reply_ += reader->readAllStandardOutput();
        if (static_cast<std::size_t>(reply_.size()) > kMaxPictureReply) {
            // Killing the process would otherwise emit finished and report a second outcome.
            reader->disconnect();
            reader->kill();
            reader->waitForFinished(1000);
            FinishReading({std::nullopt, MessageId::ReaderNoAnswer});
        }
    });
    QObject::connect(reader, &QProcess::finished, reader, [this, reader] {
        reply_ += reader->readAllStandardOutput();
        reader->disconnect();
        FinishReading(ReplyOf(*reader, reply_));
    });
    QObject::connect(reader, &QProcess::errorOccurred, reader, [this, reader](QProcess::ProcessError error) {
        // A reader that fails to start never emits finished, so it is reported here. A crash does
        // emit it, and is left to that handler.
        if (error != QProcess::FailedToStart) return;
        reader->disconnect();
        FinishReading({std::nullopt, MessageId::ReaderDoesNotStart});
    });
    // The reader is given its start and its reading time, then stopped.
    readerDeadline_ = std::make_unique<QTimer>();
    readerDeadline_->setSingleShot(true);
    QObject::connect(readerDeadline_.get(), &QTimer::timeout, reader, [this, reader] {
        reader->disconnect();
        reader->kill();
        reader->waitForFinished(1000);
        FinishReading({std::nullopt, MessageId::ReadNotInTime});
    });
    // Twice kReaderSeconds, in milliseconds: the same allowance ReadApart gives in two parts.
    readerDeadline_->start(2 * kReaderSeconds * 1000);
    // Started last, since a failure to start may be signalled during this call and needs its
    // handler in place.
    reader->start(ReaderProgram(), {archive});
}

// Takes the outcome of a background read. On failure the archive is refused, so the next Available
// goes on to a later folder, while problem_ stays until a read succeeds or the file is gone.
void GameDataPictures::FinishReading(GamePicturesRead read) {
    // The reader goes once its signal handlers are done with it.
    if (QProcess* done = reader_.release()) done->deleteLater();
    if (QTimer* deadline = readerDeadline_.release()) deadline->deleteLater();
    if (read.pictures) {
        loaded_ = std::move(read.pictures);
        problem_.reset();
        // Cached images belong to the archive loaded before.
        decoded_.clear();
    } else {
        const QFileInfo file(readingPath_);
        problem_ =
            SourceProblem{file.fileName(), QDir::toNativeSeparators(file.absolutePath()), read.problem};
        search_.Refuse(readingPath_);
    }
    // Called last, when reader_ is empty and the result is stored, so the callback may call
    // Available or Picture and even start the next read.
    if (whenRead_) whenRead_();
}

void GameDataPictures::SetChosenFolder(const QString& folder) {
    // Choosing the same folder again keeps the loaded pictures and any read under way.
    if (folder == chosen_) return;
    chosen_ = folder;
    // A read of another folder's archive is no longer wanted.
    if (reader_) {
        // Without this the kill would emit finished and store a result for the folder just left.
        reader_->disconnect();
        reader_->kill();
        reader_->waitForFinished(1000);
        reader_.reset();
        readerDeadline_.reset();
    }
    // The chosen folder wins: look again, from it.
    loaded_.reset();
    // Forgets earlier failures, so archives refused before are tried once more.
    search_.Retry();
    decoded_.clear();
}

// True only once pictures are loaded. Otherwise it makes sure a read is under way if there is an
// archive to try, and the caller asks again after whenRead_.
bool GameDataPictures::Available() {
    if (loaded_) return true;
    if (reader_) return false; // the answer is on its way
    // Folders given to the constructor replace the usual ones, which are worked out once and kept.
    if (folders_.isEmpty() && !usualFolders_) usualFolders_ = UsualFolders();
    QStringList folders = folders_.isEmpty() ? *usualFolders_ : folders_;
    if (!chosen_.isEmpty()) folders.prepend(chosen_);
    // The first archive not refused yet is read; a failure refuses it and the next search goes on.
    search_.Find(folders, [this](const QString& path) {
        StartReading(path);
        // True here means taken, not loaded: it ends the search so that a single reader runs. A
        // later failure reaches the search through Refuse.
        return true;
    });
    return false;
}

std::optional<PictureSource::Absence> GameDataPictures::Unavailable() {
    // Asking can itself start a read, so this comes before the state is reported.
    if (Available()) return std::nullopt;
    // A damaged archive that has since gone is no longer worth a word.
    if (problem_ && !QFileInfo::exists(QDir(problem_->folder).filePath(problem_->name))) problem_.reset();
    return Absence{Reading(), problem_};
}

// Returns nothing when the folder's archive reads well, else what is wrong. It uses a lookup of
// its own, so neither the kept listings nor the refusals change.
std::optional<SourceProblem> GameDataPictures::CheckFolder(const QString& folder) {
    const QString path =
        FolderLookup(QString::fromLatin1(kGameArchiveName.data(), kGameArchiveName.size())).Find(folder);
    // An empty file name with no message stands for a folder without the archive.
    if (path.isEmpty()) return SourceProblem{{}, QDir::toNativeSeparators(folder), MessageId::None};
    const GamePicturesRead read = ReadApart(path);
    if (read.pictures) return std::nullopt;
    const QFileInfo file(path);
    return SourceProblem{file.fileName(), QDir::toNativeSeparators(file.absolutePath()), read.problem};
}

std::optional<ItemImage> GameDataPictures::Picture(int code) {
    if (!Available()) return std::nullopt;
    // A code without a picture is kept as an empty result, so it is not looked up again either.
    if (const auto known = decoded_.constFind(code); known != decoded_.constEnd()) return *known;
    std::optional<ItemImage> result;
    if (const auto picture = ItemPicture(loaded_->pictures, code)) {
        QImage image(picture->width, picture->height, QImage::Format_ARGB32);
        for (int y = 0; y < picture->height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < picture->width; ++x) {
                // Pixels are stored row by row: at width 28, x 5 in row 2 is entry 61. The same
                // position serves index and opaque.
                const auto at = static_cast<std::size_t>(y * picture->width + x);
                const auto& rgb = loaded_->palette[picture->index[at]];
                // A pixel that is not opaque gets alpha 0, whatever its palette index says.
                line[x] = picture->opaque[at] ? qRgb(rgb[0], rgb[1], rgb[2]) : qRgba(0, 0, 0, 0);
            }
        }
        if (!image.isNull()) result = ItemImage{image, true}; // no memory for it: no picture
    }
    decoded_.insert(code, result);
    return result;
}

} // namespace qm
