// A message id in English, as the command line says it: tests compare what the user reads.
#pragma once

#include "model/message.h"
#include "words/message_words.h"

#include <string>

namespace qm::test {

inline std::string Words(MessageId id) {
    return EnglishWords(Say(id));
}

} // namespace qm::test
