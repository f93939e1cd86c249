// The Help menu.
#include "app/main_window.h"
#include "editor/prompts.h"
#include "editor/text_codec.h"
#include "model/app_identity.h"
#include "ui/help_texts.h"
#include "ui/help_windows.h"

namespace qm {

// Three commands open a text window chosen by its type; the about text goes through prompts_
// instead, both parts filled in one pass, so a "%2" inside AboutText() would stay.
void MainWindow::ShowVornItemsInfo() {
    TextWindow::ShowModal<VornItemsInfoWindow>(*prompts_, this);
}
void MainWindow::ShowHelpInfo() {
    TextWindow::ShowModal<HelpInfoWindow>(*prompts_, this);
}
void MainWindow::ShowHexInfo() {
    TextWindow::ShowModal<HexInfoWindow>(*prompts_, this);
}
void MainWindow::ShowAbout() {
    prompts_->Inform(this, tr("%1\r\rVersion %2").arg(AboutText(), FromUtf8(kVersion)));
}

} // namespace qm
