#pragma once

#include <QByteArray>

namespace tessary::maintenance_layout {

// The layout property streams of the word-list window and its thirteen controls.
struct Streams {
    QByteArray window;
    QByteArray Wordwell, StaticText1, NumWords, DeleteWord, AddWord, NewWord, AddFile, Count,
        Warning, Default, Wordwell2, DevTest, Separator1;
};
const Streams& Get();

} // namespace tessary::maintenance_layout
