// The item pictures of the game's own data archive, DIABDAT.MPQ, which every player has: the
// inventory pictures (data\inv\objcurs.cel) in the town's colours (levels\towndata\town.pal).
// The archive is looked for, its name matched without regard to case, in the folder the user
// chose, then in the usual places: beside the program, the working folder, the install folders
// inside the Wine prefix and, on Linux, the open-source engine's data folders. As for the
// library, a missing or unreadable archive is looked for again at the next request, at the cost
// of a look at each folder's time.
#pragma once

#include "gamedata/cel_pictures.h"
#include "gamedata/game_pictures.h"
#include "ui/folder_lookup.h"
#include "ui/picture_source.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QProcess;
class QTimer;

namespace qm {

class GameDataPictures : public PictureSource {
public:
    // folders: where to look after the chosen folder; empty for the usual places.
    explicit GameDataPictures(QStringList folders = {});

    // The folder the user chose, looked in first; empty for none.
    void SetChosenFolder(const QString& folder);
    const QString& ChosenFolder() const { return chosen_; }

    // The archive is read by the picture reader while the window goes on: Available() is false and
    // Reading() true until the answer comes; then whenRead is called, for the windows to draw again.
    bool Available() override;
    std::optional<ItemImage> Picture(int code) override;
    // While no pictures can be had: whether the archive is being read, and the problem of the
    // last archive that failed, if it is still there.
    std::optional<Absence> Unavailable() override;

    bool Reading() override { return reader_ != nullptr; }
    void SetWhenRead(std::function<void()> whenRead) { whenRead_ = std::move(whenRead); }

    // What is wrong with the archive in folder, or nothing when it holds usable pictures. A
    // folder without the archive is a problem with an empty name.
    static std::optional<SourceProblem> CheckFolder(const QString& folder);

    // The usual places, in order.
    static QStringList UsualFolders();

    // The archive's pictures, read by the picture reader in a process of its own with limits on
    // its memory and time: whatever the archive does to the reader, the editor gets pictures or
    // a problem.
    static GamePicturesRead ReadApart(const QString& archive);
    // The picture reader's program; beside the editor's own unless set (tests set it).
    static void SetReaderProgram(const QString& program);
    static QString ReaderProgram();

    ~GameDataPictures() override;
    GameDataPictures(const GameDataPictures&) = delete;
    GameDataPictures& operator=(const GameDataPictures&) = delete;

private:
    void StartReading(const QString& archive);
    void FinishReading(GamePicturesRead read);

    QStringList folders_;
    std::optional<QStringList> usualFolders_; // looked up once: they do not change while the editor runs
    QString chosen_;
    SourceSearch search_;
    std::optional<GamePictures> loaded_;
    std::optional<SourceProblem> problem_; // of the last archive that failed
    QHash<int, std::optional<ItemImage>> decoded_;
    // The read under way: the reader, the archive it reads, what it has answered so far.
    std::unique_ptr<QProcess> reader_;
    std::unique_ptr<QTimer> readerDeadline_;
    QString readingPath_;
    QByteArray reply_;
    std::function<void()> whenRead_;
};

} // namespace qm
