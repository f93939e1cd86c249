#include "app/findings_presenter.h"

#include "editor/item_panel.h"
#include "editor/text_codec.h"
#include "items/seed_check.h"
#include "ui/findings_line.h"
#include "ui/readable_colours.h"
#include "words/message_words.h"

#include <QLayout>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace qm {

FindingsPresenter::FindingsPresenter(
    ItemPanel& panel, QScrollArea& scroll, std::function<Checked()> checked, QObject* parent
)
    : QObject(parent), panel_(panel), scroll_(scroll), checked_(std::move(checked)) {
    line_ = new FindingsLine(panel_.FindingsHost());
    panel_.FindingsHost()->layout()->addWidget(line_);
    connect(line_, &FindingsLine::FindingChosen, this, &FindingsPresenter::GoToFinding);
}

void FindingsPresenter::ScheduleRefresh() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, &FindingsPresenter::Refresh);
}

void FindingsPresenter::Refresh() {
    pending_ = false;
    const Checked now = checked_();
    if (!now.image) return;
    // The same bytes in the same place as last time show the same findings.
    const auto slot = SlotAt(now.offset);
    Place place{
        now.record, now.offset,
        slot ? CheckPlacement(*now.image, *slot, now.record) : std::vector<Finding>{}};
    if (shownFor_ == place) return;
    // Worst first: errors, then warnings, then notes, each kind in the check's order.
    std::vector<Finding> findings = WithPlacement(memo_.Findings(now.record), place.placement);
    shownFor_ = std::move(place);
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.severity < b.severity;
    });
    // One line: the worst finding and how many there are; every finding, with the table rows
    // behind it, in the tooltip and in the list that opens from the line.
    QStringList why; // each finding worded once, for the tooltip and for its field's mark
    for (const Finding& f : findings) why << Worded(FindingMessage(f, PanelLabelOfField(f.field)));
    QString text;
    if (!findings.empty()) {
        const Finding& worst = findings.front();
        text = Worded(
            Say(MessageId::WithSeverity,
                {SeverityWord(worst.severity), FindingMessage(worst, PanelLabelOfField(worst.field), false)})
        );
        if (findings.size() > 1) text = tr("%n findings — %1", nullptr, int(findings.size())).arg(text);
    } else if (CompareWithSeed(now.record).verdict == SeedVerdict::Made) {
        // Nothing to find, and more: exactly the item the game makes from its seed.
        text = tr("Made by the game from its seed.");
    }
    // Readable on the window's own background, light or dark.
    const QPalette palette = line_->palette();
    const QColor colour = ReadableOn(
        findings.empty() ? palette.color(QPalette::WindowText) : SeverityColour(findings.front().severity),
        palette.color(QPalette::Window)
    );
    // The list, each finding with its severity, is worded only when it opens.
    line_->Show(text, colour, why.join(QLatin1Char('\n')), int(findings.size()), [this] {
        QList<FindingsLine::Entry> entries;
        for (const Finding& f : listed_)
            entries.append(
                {Worded(
                     Say(MessageId::WithSeverity,
                         {SeverityWord(f.severity), FindingMessage(f, PanelLabelOfField(f.field))})
                 ),
                 SeverityColour(f.severity)}
            );
        return entries;
    });
    // The fields at fault are marked where the panel shows them.
    std::vector<std::pair<std::string, QString>> faults;
    for (std::size_t i = 0; i < findings.size(); ++i)
        if (findings[i].severity != Severity::Note) faults.emplace_back(findings[i].field, why[qsizetype(i)]);
    panel_.MarkFaults(faults);
    listed_ = std::move(findings);
}

void FindingsPresenter::GoToFinding(int index) {
    if (index < 0 || std::size_t(index) >= listed_.size()) return;
    QWidget* control = panel_.ControlOfField(listed_[std::size_t(index)].field);
    if (!control || !control->isEnabled()) return;
    if (control->isVisibleTo(scroll_.widget())) scroll_.ensureWidgetVisible(control);
    control->setFocus(Qt::OtherFocusReason);
}

} // namespace qm
