#pragma once

#include <QString>

#include <vector>

namespace tessary::update {

// Response/request header collection: case-insensitive names, repeats stored under
// "Name:1", "Name:2", ...
class InternetHeaders {
public:
    struct Header {
        QString name; // as written, without the counter of a repeat
        QString value;
    };

    // Removes every header of the name and stores the one value.
    void SetHeader(const QString& name, const QString& value);
    // Removes every header of the name; a counter name removes that one repeat.
    void Delete(const QString& name);
    // Adds one more header of the name, after the others.
    void AppendHeader(const QString& name, const QString& value);
    // How many headers carry the name.
    int NameCount(const QString& name) const;
    // The value stored under the name ("Name" is the first, "Name:1" the second...); "" when none.
    QString Value(const QString& name) const;
    // The text the collection was parsed from; "" for one built by hand.
    QString Source() const { return source_; }
    void SetSource(QString source) { source_ = std::move(source); }

    // Every header in the order in which they were added.
    const std::vector<Header>& Headers() const { return headers_; }

private:
    // The index of the header that a name stands for: the first of that name, or for a counter
    // name the repeat it counts; -1 when none.
    qsizetype Find(const QString& key) const;

    std::vector<Header> headers_;
    QString source_;
};

} // namespace tessary::update
