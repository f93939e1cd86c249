// The English words of the core's messages.
#include "words/message_words.h"

#include <array>

// The translation tools find the templates by this mark; here it is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace qm {

namespace {

struct Words {
    MessageId id;
    std::string_view text;
};

constexpr std::array kWords = {
    Words{MessageId::None, ""},
    Words{MessageId::Value, ""},
    Words{MessageId::List, ""},
    Words{MessageId::FindingLine, QT_TRANSLATE_NOOP("Message", "%1 %2: the game allows %3 (%4)")},
    Words{MessageId::FindingLineNoWhy, QT_TRANSLATE_NOOP("Message", "%1 %2: the game allows %3")},
    Words{MessageId::NoAbilityBits, QT_TRANSLATE_NOOP("Message", "none")},
    Words{MessageId::AbilityBit, QT_TRANSLATE_NOOP("Message", "bit %1")},
    Words{
        MessageId::OneOfTheGamesItems,
        QT_TRANSLATE_NOOP("Message", "one of the game's items: 0..155 but not 35..47")},
    Words{MessageId::AtMostField, QT_TRANSLATE_NOOP("Message", "at most %1 %2")},
    Words{MessageId::AtLeast, QT_TRANSLATE_NOOP("Message", "at least %1")},
    Words{MessageId::QualityCodes, QT_TRANSLATE_NOOP("Message", "0 normal, 1 magic, 2 unique")},
    Words{MessageId::ClassCodeIs, QT_TRANSLATE_NOOP("Message", "class code %1")},
    Words{MessageId::MagicOrUnique, QT_TRANSLATE_NOOP("Message", "magic or unique")},
    Words{MessageId::SpellsOnBase, QT_TRANSLATE_NOOP("Message", "spells the game puts on a %1")},
    Words{MessageId::ASpell, QT_TRANSLATE_NOOP("Message", "a spell")},
    Words{MessageId::AsStartingItem, QT_TRANSLATE_NOOP("Message", "as a starting or quest item")},
    Words{MessageId::NotZero, QT_TRANSLATE_NOOP("Message", "a value other than 0")},
    Words{MessageId::ItemsOfLevel, QT_TRANSLATE_NOOP("Message", "items of level %1")},
    Words{MessageId::PrefixEffectCode, QT_TRANSLATE_NOOP("Message", "an effect code of a prefix")},
    Words{MessageId::SuffixEffectCode, QT_TRANSLATE_NOOP("Message", "an effect code of a suffix")},
    Words{
        MessageId::MagicCarriesAffix,
        QT_TRANSLATE_NOOP("Message", "a magic item carries a prefix or a suffix")},
    Words{MessageId::AffixesOnBase, QT_TRANSLATE_NOOP("Message", "affixes the game puts on a %1")},
    Words{
        MessageId::NoEvilAfterGood,
        QT_TRANSLATE_NOOP("Message", "no evil suffix after a good prefix, and no good after an evil one")},
    Words{MessageId::EmptyClassCode, QT_TRANSLATE_NOOP("Message", "class code %1 is an empty entry")},
    Words{MessageId::BaseListEnds, QT_TRANSLATE_NOOP("Message", "the base item list ends at 155")},
    Words{MessageId::GamesPictures, QT_TRANSLATE_NOOP("Message", "the game's item pictures")},
    Words{
        MessageId::SignedByteRequirement,
        QT_TRANSLATE_NOOP("Message", "the game keeps this requirement in a signed byte")},
    Words{MessageId::GamesSpellList, QT_TRANSLATE_NOOP("Message", "the game's spell list")},
    Words{MessageId::EarByClass, QT_TRANSLATE_NOOP("Message", "an ear is drawn by the player's class")},
    Words{
        MessageId::UniqueFromSeed,
        QT_TRANSLATE_NOOP("Message", "the game rebuilds the unique whose code the seed holds")},
    Words{MessageId::StartingEquipment, QT_TRANSLATE_NOOP("Message", "0 marks starting equipment")},
    Words{MessageId::UniqueList, QT_TRANSLATE_NOOP("Message", "the unique list")},
    Words{MessageId::UniqueRow, QT_TRANSLATE_NOOP("Message", "unique %1 (code %2)")},
    Words{MessageId::UniqueHasLevel, QT_TRANSLATE_NOOP("Message", "unique %1 has level %2")},
    Words{
        MessageId::JewelryCarriesPowers,
        QT_TRANSLATE_NOOP("Message", "rings and amulets always carry powers")},
    Words{MessageId::NoSuchStaff, QT_TRANSLATE_NOOP("Message", "no staff of %1 is ever made")},
    Words{MessageId::NoSuchBook, QT_TRANSLATE_NOOP("Message", "no book of %1 is ever made")},
    Words{MessageId::BookTeachesOne, QT_TRANSLATE_NOOP("Message", "every book teaches one")},
    Words{MessageId::BaseRow, QT_TRANSLATE_NOOP("Message", "base item %1 (class code %2)")},
    Words{MessageId::DropsFromLevel, QT_TRANSLATE_NOOP("Message", "%1 drops from item level %2")},
    Words{
        MessageId::SpellNeedsLevel,
        QT_TRANSLATE_NOOP("Message", "spell %1 needs spell level %2, half the item level")},
    Words{MessageId::PrefixRow, QT_TRANSLATE_NOOP("Message", "prefix %1")},
    Words{MessageId::SuffixRow, QT_TRANSLATE_NOOP("Message", "suffix of %1")},
    Words{MessageId::SpellRow, QT_TRANSLATE_NOOP("Message", "spell %1")},
    Words{MessageId::GoldPileHolds, QT_TRANSLATE_NOOP("Message", "a pile of gold holds at most %1")},
    Words{
        MessageId::GoldPictureByAmount,
        QT_TRANSLATE_NOOP("Message", "gold is drawn by amount: 4 up to 1000, 5 up to 2499, 6 from 2500")},
    Words{
        MessageId::PrefixEffectByte, QT_TRANSLATE_NOOP("Message", "byte 332 holds the game's prefix effect")},
    Words{
        MessageId::SuffixEffectByte, QT_TRANSLATE_NOOP("Message", "byte 333 holds the game's suffix effect")},
    Words{MessageId::AffixTables, QT_TRANSLATE_NOOP("Message", "the affix tables")},
    Words{MessageId::AppearsOnOtherKinds, QT_TRANSLATE_NOOP("Message", "%1 appears on other kinds")},
    Words{MessageId::HasLevel, QT_TRANSLATE_NOOP("Message", "%1 has level %2")},
    Words{
        MessageId::OnlyWirtSells,
        QT_TRANSLATE_NOOP(
            "Message", "%1 has level %2; monsters drop items up to level 34, so only Wirt sells it"
        )},
    Words{
        MessageId::WirtSellsNoStaves,
        QT_TRANSLATE_NOOP(
            "Message", "%1 has level %2; monsters drop items up to level 34 and Wirt sells no staves"
        )},
    Words{MessageId::PrefixAndSuffix, QT_TRANSLATE_NOOP("Message", "prefix %1 and suffix of %2")},
    Words{MessageId::FileNotFound, QT_TRANSLATE_NOOP("Message", "File not found.")},
    Words{MessageId::InvalidFilename, QT_TRANSLATE_NOOP("Message", "Invalid filename.")},
    Words{MessageId::TooManyOpenFiles, QT_TRANSLATE_NOOP("Message", "Too many open files.")},
    Words{MessageId::FileAccessDenied, QT_TRANSLATE_NOOP("Message", "File access denied.")},
    Words{MessageId::ReadBeyondEnd, QT_TRANSLATE_NOOP("Message", "Read beyond end of file.")},
    Words{MessageId::DiskFull, QT_TRANSLATE_NOOP("Message", "Disk full.")},
    Words{
        MessageId::FileInUse,
        QT_TRANSLATE_NOOP("Message", "The file is in use by another program; it was left as it was.")},
    Words{MessageId::IoErrorCode, QT_TRANSLATE_NOOP("Message", "I/O error %1.")},
};

consteval bool WordsInIdOrder() {
    if (kWords.size() != static_cast<std::size_t>(MessageId::Count)) return false;
    for (std::size_t i = 0; i < kWords.size(); ++i)
        if (static_cast<std::size_t>(kWords[i].id) != i) return false;
    return true;
}
static_assert(WordsInIdOrder(), "one template for each message, in the order of their ids");

} // namespace

std::string_view MessageTemplate(MessageId id) {
    return kWords[static_cast<std::size_t>(id)].text;
}

std::string FillTemplate(std::string_view words, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(words.size() + 16);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == '%' && i + 1 < words.size() && words[i + 1] >= '1' && words[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(words[i + 1] - '1');
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += words[i];
    }
    return out;
}

std::string EnglishWords(const Message& message) {
    switch (message.id) {
    case MessageId::None:
        return {};
    case MessageId::Value:
        return message.text;
    case MessageId::List: {
        std::string out;
        for (const Message& part : message.args) {
            if (!out.empty()) out += ", ";
            out += EnglishWords(part);
        }
        return out;
    }
    default:
        break;
    }
    std::vector<std::string> values;
    values.reserve(message.args.size());
    for (const Message& arg : message.args) values.push_back(EnglishWords(arg));
    return FillTemplate(MessageTemplate(message.id), values);
}

Message IoErrorMessage(const IoError& error) {
    switch (error.kind) {
    case IoErrorKind::None:
        return {};
    case IoErrorKind::NotFound:
        return Say(MessageId::FileNotFound);
    case IoErrorKind::InvalidName:
        return Say(MessageId::InvalidFilename);
    case IoErrorKind::TooManyOpenFiles:
        return Say(MessageId::TooManyOpenFiles);
    case IoErrorKind::AccessDenied:
        return Say(MessageId::FileAccessDenied);
    case IoErrorKind::ReadBeyondEnd:
        return Say(MessageId::ReadBeyondEnd);
    case IoErrorKind::DiskFull:
        return Say(MessageId::DiskFull);
    case IoErrorKind::InUse:
        return Say(MessageId::FileInUse);
    case IoErrorKind::Other:
        return Say(MessageId::IoErrorCode, {Value(std::to_string(error.code))});
    }
    return {};
}

std::string IoErrorText(const IoError& error) {
    return EnglishWords(IoErrorMessage(error));
}

Message FindingMessage(const Finding& finding) {
    Message field = Value(finding.field);
    if (finding.why.Empty())
        return Say(MessageId::FindingLineNoWhy, {std::move(field), finding.value, finding.allowed});
    return Say(MessageId::FindingLine, {std::move(field), finding.value, finding.allowed, finding.why});
}

} // namespace qm
