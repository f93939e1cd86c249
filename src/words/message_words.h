// The English words of the core's messages. The command line prints them; the window looks up the
// translation of each template first (every template is marked for Qt's translation tools, in the
// context "Message").
#pragma once

#include "document/character_document.h"
#include "items/item_check.h"
#include "model/message.h"
#include "platform/file_io.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The words of one message with %1, %2, ... where its values go: "at most %1 %2". Value and List
// have none: a value is its text, a list its values joined by ", ".
std::string_view MessageTemplate(MessageId id);

// Walks a template in one pass: text(run) for each run of its own words, value(n) for each %1..%9
// with n below valueCount (a value that holds "%2" stays as it is). A % not followed by one of
// the values' numbers is a word of its own. The core fills English templates with it, the window
// translated ones.
template <class Char, class Text, class Value>
void WalkTemplate(std::basic_string_view<Char> words, std::size_t valueCount, Text&& text, Value&& value) {
    std::size_t from = 0;
    for (std::size_t at = words.find(Char('%')); at != words.npos && at + 1 < words.size();
         at = words.find(Char('%'), at + 1)) {
        const Char digit = words[at + 1];
        if (digit < Char('1') || digit > Char('9')) continue;
        const auto n = static_cast<std::size_t>(digit - Char('1'));
        if (n >= valueCount) continue;
        text(words.substr(from, at - from));
        value(n);
        from = at + 2;
        at = from - 1;
    }
    text(words.substr(from));
}

// Puts the values into a template's %1..%9.
std::string FillTemplate(std::string_view words, const std::vector<std::string>& values);

// The message in English, with its values as they stand (Windows-1252 text).
std::string EnglishWords(const Message& message);

// What a failed read or write says: "File not found.", "I/O error 23.".
Message IoErrorMessage(const IoError& error);
std::string IoErrorText(const IoError& error); // in English
// A file another program held locked for longer than the lock waits: nothing is written.
Message LockedMessage();

// What a failed write or save says, and the file it is about.
struct SaveProblem {
    std::filesystem::path about;
    Message message;
};
// Why a file could not be written: about its folder when that does not exist.
SaveProblem WriteProblemOf(const std::filesystem::path& file, const IoError& error);
// About the backup when the backup failed, else about the file. Nothing for a save that happened.
std::optional<SaveProblem> SaveProblemOf(const SaveOutcome& outcome, const std::filesystem::path& file);

// "error", "warning", "note", as the window says them; the command line's report keeps its own
// fixed names (SeverityName), which scripts read.
Message SeverityWord(Severity severity);

} // namespace qm
