// The Help menu.
#include "app/main_window.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "ui/help_texts.h"
#include "ui/help_windows.h"

namespace qm {

void TForm1::VornItemsinfo1Click() { TForm10::ShowModal(*prompts_, this); }
void TForm1::Helpinfo1Click() { TForm5::ShowModal(*prompts_, this); }
void TForm1::heXinfo1Click() { TForm6::ShowModal(*prompts_, this); }
void TForm1::About1Click() { prompts_->Inform(this, FromUtf8(kAboutText)); }

} // namespace qm
