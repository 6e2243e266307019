/*
 * A plain-text memo is limited to a single line of at most MaxLength characters, and the title
 * window holds it together with fields for the designer and the job number. Room gives the number
 * of characters that can still be inserted once the selection is replaced, and both key presses
 * and pastes consult it. The window copies the three texts between its controls and Data() in
 * LoadFromProject and CommitToProject.
 */
#include "Title.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace veldo {

// ---- TTitleMemo --------------------------------------------------------------------

TTitleMemo::TTitleMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("TitleMemo"));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves the focus out of the memo instead of typing a tab character into the title.
    setTabChangesFocus(true);
}

qsizetype TTitleMemo::Room() const
{
    const qsizetype selected = textCursor().selectedText().size();
    // Selected text is replaced by what is inserted, so it counts as free. For example, with 78
    // characters present and 5 selected, Room is 80 - 73 = 7. The clamp to 0 covers text longer
    // than MaxLength, such as text set by setPlainText on load.
    return std::max<qsizetype>(0, MaxLength - (toPlainText().size() - selected));
}

void TTitleMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // one line only
        return;
    }
    const QString typed = event->text();
    // Only a key whose text starts with a printable character counts as inserting. Backspace,
    // arrows and shortcuts pass through even when the memo is full.
    const bool inserts = !typed.isEmpty() && typed.front().isPrint();
    if (inserts && Room() < typed.size()) {
        event->accept(); // the title is full
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TTitleMemo::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    // Each run of CR, LF, paragraph or line separators becomes one blank, so pasted multi-line
    // text stays on one line. The result is then cut to Room, for example to 10 characters when
    // Room is 10.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2029}\\x{2028}]+"));
    QString text = source->text();
    text.replace(lineBreaks, QStringLiteral(" "));
    insertPlainText(text.left(Room()));
}

// ---- TdlgTitle ---------------------------------------------------------------------

TdlgTitle::TdlgTitle(IInputHost& main) : TInputWindow(main, QStringLiteral("Project Title"))
{
    setObjectName(QStringLiteral("dlgTitle"));
    auto* layout = new QVBoxLayout(this);

    auto* memoLabel = new QLabel(QStringLiteral("Enter line of text for project description:"), this);
    titleMemo_ = new TTitleMemo(this);
    // The height fits three wrapped lines plus a margin, so a full title stays visible without
    // scrolling.
    titleMemo_->setFixedHeight(titleMemo_->fontMetrics().lineSpacing() * 3 + 12);
    memoLabel->setBuddy(titleMemo_);
    layout->addWidget(memoLabel);
    layout->addWidget(titleMemo_);

    auto* form = new QFormLayout;
    designer_ = new QLineEdit(this);
    designer_->setObjectName(QStringLiteral("DataEdit1"));
    jobNumber_ = new QLineEdit(this);
    jobNumber_->setObjectName(QStringLiteral("DataEdit2"));
    form->addRow(QStringLiteral("Name of the Designer : "), designer_);
    form->addRow(QStringLiteral("Job Number : "), jobNumber_);
    layout->addLayout(form);

    close_ = AddCloseButton(layout);
}

void TdlgTitle::LoadFromProject()
{
    titleMemo_->setPlainText(Data().Title);
    designer_->setText(Data().Designer);
    jobNumber_->setText(Data().JobNumber);
}

void TdlgTitle::CommitToProject()
{
    Data().Title = titleMemo_->toPlainText();
    Data().Designer = designer_->text();
    Data().JobNumber = jobNumber_->text();
}

} // namespace veldo
