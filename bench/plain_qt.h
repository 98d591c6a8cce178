#pragma once

#include <QStringListModel>

#include <memory>

class QMainWindow;
class QWidget;

namespace tessary::bench {

// Tessary's two windows as a Qt developer would write them by hand, with Qt widgets and nothing
// of the framework: the main window with its menus and controls, shown, and the word-list
// window with its thirteen controls, built hidden, whose list holds the dictionary file's words
// (read once, from the preferences folder).
class PlainQt {
public:
    PlainQt();
    ~PlainQt();

    int WordCount() const { return int(words_.rowCount()); }

private:
    void BuildMainWindow();
    void BuildWordListWindow();
    void LoadWords();

    QStringListModel words_, defaultWords_, results_;
    std::unique_ptr<QMainWindow> main_;
    std::unique_ptr<QWidget> wordList_;
};

} // namespace tessary::bench
