// The Help menu.
#include "app/main_window.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "ui/help_texts.h"
#include "ui/help_windows.h"

namespace qm {

void TForm1::VornItemsinfo1Click() {
    TextWindow::ShowModal<TForm10>(*prompts_, this);
}
void TForm1::Helpinfo1Click() {
    TextWindow::ShowModal<TForm5>(*prompts_, this);
}
void TForm1::heXinfo1Click() {
    TextWindow::ShowModal<TForm6>(*prompts_, this);
}
void TForm1::About1Click() {
    prompts_->Inform(this, FromUtf8(kAboutText));
}

} // namespace qm
