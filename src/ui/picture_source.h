// Where item pictures come from: the picture library, the game's own archive, or the two in turn.
// The picture box and the character view draw through this one interface.
#pragma once

#include "editor/text_codec.h"
#include "model/message.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <optional>

namespace qm {

// What the picture box and the character view show while the game's archive is being read.
inline QString ReadingPicturesText() {
    return QCoreApplication::translate("PictureSource", "reading pictures…");
}

struct ItemImage {
    QImage image;
    // The library's bitmaps are drawn from the box's corner at their own size, as they were made
    // for it; the game's pictures are centred.
    bool centred = false;
};

// A file that was found but cannot be used, and why: "DIABDAT.MPQ in FOLDER holds no item pictures".
struct SourceProblem {
    QString name;     // as found in the folder
    QString folder;   // in native form
    MessageId reason; // to follow the name: "holds no item pictures"
    QString Brief() const {
        return QCoreApplication::translate("SourceProblem", "%1 %2").arg(name, Worded(Say(reason)));
    }

    QString Full() const {
        return QCoreApplication::translate("SourceProblem", "%1 in %2 %3")
            .arg(name, folder, Worded(Say(reason)));
    }
};

class PictureSource {
public:
    virtual ~PictureSource() = default;
    // Whether pictures can be had; a source not found yet is looked for again first.
    virtual bool Available() = 0;
    // The picture for an item picture code (the Graphic field; -1 is the list's "UNKNOWN"), or
    // nothing when the source has none for it.
    virtual std::optional<ItemImage> Picture(int code) = 0;
    // Whether a file that was found is being read, its pictures still to come.
    virtual bool Reading() { return false; }

    // Why no pictures can be had, from one look for the source; nothing while they can.
    struct Absence {
        bool reading = false;
        std::optional<SourceProblem> problem; // a file that was found, and why it cannot be used
    };
    virtual std::optional<Absence> Unavailable() {
        if (Available()) return std::nullopt;
        return Absence{Reading(), std::nullopt};
    }
};

} // namespace qm
