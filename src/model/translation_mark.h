// Marks a text of the core that the window shows in the user's language: Qt's translation tools
// find it by this mark, and the window looks it up in the context named. Here it is the text
// itself (spelt as Qt spells it, so that both may meet in one file).
#pragma once

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
