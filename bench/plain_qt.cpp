/*
 * Builds the hand-written Qt counterpart of Tessary's two windows, so that a start-up with it can
 * be timed against the real one. The constructor builds the word-list window hidden, fills its
 * list from the dictionary file, and only then builds and shows the main window. Small helpers
 * place each widget at a fixed position with the application's font. The three string-list models
 * are PlainQt's own fields and serve as the views' models. The widgets belong to main_ or
 * wordList_ and go with them.
 */
#include "bench/plain_qt.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>

namespace tessary::bench {

namespace {

// The application's font, bold, or a named family with the application's as its fallback.
QFont Font(bool bold, const QString& family = {})
{
    // A family name becomes the first of two families, with the application's family as fallback,
    // so a missing "Helvetica Neue" falls back to the usual font.
    QFont font = QApplication::font();
    if (!family.isEmpty())
        font.setFamilies({ family, font.family() });
    font.setBold(bold);
    return font;
}

// Absolute geometry with no layout; the pointer comes back with its own type, so callers can go on
// setting it up.
template<class W> W* Place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& at, bool bold)
{
    auto* label = Place(new QLabel(text, parent), at.x(), at.y(), at.width(), at.height());
    label->setFont(Font(bold));
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const QRect& at, bool bold)
{
    auto* button = Place(new QPushButton(text, parent), at.x(), at.y(), at.width(), at.height());
    // Focus alone never makes a button the default; only Start is made the default, explicitly.
    button->setAutoDefault(false);
    button->setFont(Font(bold));
    return button;
}

QListView* MakeList(QWidget* parent, QStringListModel& model, const QRect& at)
{
    auto* list = Place(new QListView(parent), at.x(), at.y(), at.width(), at.height());
    // Uniform sizes spare the view measuring each row, which matters with a long word list; no
    // edit triggers keeps the rows read-only.
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not own the model: the models are declared before main_ and wordList_, so they
    // are destroyed after the windows whose views use them.
    list->setModel(&model);
    return list;
}

void AddMenu(QMenuBar* bar, const QString& title,
    std::initializer_list<std::pair<const char*, const char*>> items)
{
    QMenu* menu = bar->addMenu(title);
    for (const auto& [text, shortcut] : items) {
        // An entry whose text is "-" is a separator, and its shortcut is ignored.
        if (QLatin1StringView(text) == "-")
            menu->addSeparator();
        else
            menu->addAction(QString::fromUtf8(text))->setShortcut(QKeySequence(shortcut));
    }
}

} // namespace

PlainQt::PlainQt()
{
    // LoadWords needs the word-list window already built, because it writes the count into that
    // window's NumWords label.
    BuildWordListWindow();
    LoadWords();
    BuildMainWindow();
}

// Defined here rather than in the header, where QMainWindow is only declared, because unique_ptr
// needs the complete type to delete it.
PlainQt::~PlainQt() = default;

void PlainQt::BuildMainWindow()
{
    main_ = std::make_unique<QMainWindow>();
    main_->setWindowTitle(QStringLiteral("Tessary"));
    // The title bar has close and minimize buttons but no maximize button.
    main_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    QMenuBar* bar = main_->menuBar();
    AddMenu(bar, QStringLiteral("&File"), { { "Print Help", "Ctrl+P" }, { "Quit", "Ctrl+Q" } });
    AddMenu(bar, QStringLiteral("&Edit"),
        { { "&Undo", "Ctrl+Z" }, { "-", "" }, { "Cu&t", "Ctrl+X" }, { "&Copy", "Ctrl+C" },
            { "&Paste", "Ctrl+V" }, { "Clear", "" }, { "-", "" }, { "Select &All", "Ctrl+A" } });
    AddMenu(bar, QStringLiteral("Maintenance"), { { "Show Maintenance", "" } });
    AddMenu(bar, QStringLiteral("Check For Update"), { { "Check Now", "" } });
    AddMenu(bar, QStringLiteral("Tessary Help"), { { "Show Help", "" }, { "About ...", "" } });

    auto* content = new QWidget;
    content->setFixedSize(300, 400);
    main_->setCentralWidget(content);
    const QString helvetica = QStringLiteral("Helvetica Neue");
    auto* hint = Place(new QLabel(QStringLiteral("Use ? or / for unknown letter.\nSearch for "
                                                 "me?t or me/t finds meat, meet, and melt."),
                           content),
        45, 36, 212, 55);
    hint->setFont(Font(true, helvetica));
    hint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    hint->setWordWrap(true);
    auto* field = Place(new QLineEdit(content), 51, 109, 198, 25);
    field->setFont(Font(true, helvetica));
    field->setAlignment(Qt::AlignHCenter);
    MakeButton(content, QStringLiteral("Start"), { 97, 151, 108, 20 }, true)->setDefault(true);
    MakeList(content, results_, { 51, 193, 198, 187 });
    // With the central widget fixed at 300 by 400, the window keeps the size of its content plus
    // the menu bar.
    main_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    main_->show();
    // Focus is set after show, so typing goes straight to the search field.
    field->setFocus();
}

void PlainQt::BuildWordListWindow()
{
    wordList_ = std::make_unique<QWidget>();
    wordList_->setWindowTitle(QStringLiteral("Maintenance"));
    wordList_->setFixedSize(300, 400);
    QWidget* w = wordList_.get();
    MakeList(w, words_, { 18, 16, 262, 178 });
    MakeLabel(w, QStringLiteral("Number of words:"), { 55, 205, 122, 20 }, true);
    // The object name lets LoadWords find this label once the word count is known.
    MakeLabel(w, {}, { 189, 205, 65, 20 }, true)->setObjectName(QStringLiteral("NumWords"));
    MakeButton(w, QStringLiteral("Delete Selected Word"), { 62, 287, 176, 20 }, true);
    MakeButton(w, QStringLiteral("Add Word"), { 196, 247, 85, 20 }, true);
    Place(new QLineEdit(w), 18, 247, 166, 22);
    // Controls at x 320 and beyond lie outside the fixed 300-pixel width; they are created all the
    // same, and this button and the warning are hidden too.
    MakeButton(w, QStringLiteral("Add File"), { 320, 361, 80, 20 }, true)->hide();
    MakeLabel(w, {}, { 330, 319, 70, 20 }, false);
    QLabel* warning = MakeLabel(w, QStringLiteral("Please Wait"), { 490, 361, 100, 20 }, true);
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x03, 0x09));
    warning->setPalette(red);
    warning->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    warning->hide();
    MakeButton(w, QStringLiteral("Use Default Word Set"), { 62, 357, 176, 20 }, true);
    MakeList(w, defaultWords_, { 320, 16, 262, 178 });
    MakeButton(w, QStringLiteral("Developer Test"), { 320, 237, 124, 20 }, false);
    auto* line = Place(new QFrame(w), 22, 329, 251, 10);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
}

void PlainQt::LoadWords()
{
    // The dictionary is read from the generic configuration folder, which the benchmark points
    // into its scratch folder.
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tessarydictionary.txt"));
    // A missing or unreadable file leaves the list empty and the count label without text.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Empty parts are skipped, so "a\n\nb\n" gives two words; a '\r' left by CRLF endings stays in
    // the word.
    words_.setStringList(QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts));
    // The English locale groups the digits: 1000000 shows as "1,000,000".
    wordList_->findChild<QLabel*>(QStringLiteral("NumWords"))
        ->setText(QLocale(QLocale::English).toString(words_.rowCount()));
}

} // namespace tessary::bench
