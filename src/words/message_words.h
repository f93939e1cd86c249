// The English words of the core's messages. The command line prints them; the window looks up the
// translation of each template first (every template is marked for Qt's translation tools, in the
// context "Message").
#pragma once

#include "items/item_check.h"
#include "model/message.h"
#include "platform/file_io.h"

#include <functional>
#include <string>
#include <string_view>

namespace qm {

// The words of one message with %1, %2, ... where its values go: "at most %1 %2". Value and List
// have none: a value is its text, a list its values joined by ", ".
std::string_view MessageTemplate(MessageId id);

// Puts the values into a template's %1..%9, in one pass: a value that holds "%2" stays as it is.
std::string FillTemplate(std::string_view words, const std::vector<std::string>& values);

// The message in English, with its values as they stand (Windows-1252 text).
std::string EnglishWords(const Message& message);

// What a failed read or write says: "File not found.", "I/O error 23.".
Message IoErrorMessage(const IoError& error);
std::string IoErrorText(const IoError& error); // in English

// A finding as one line: "MaxDamage 40: the game allows 8..16 (base item Long Sword ...)".
Message FindingMessage(const Finding& finding);

} // namespace qm
