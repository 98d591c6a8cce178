/*
 * Keeps headers as an ordered list of name and value pairs whose names match case-insensitively.
 * SetHeader is Delete followed by AppendHeader, so a header that is set again moves to the end of
 * the list. Find serves both Value and Delete and also reads counter names.
 */
#include "update/internet_headers.h"

#include "platform/text.h"

#include <algorithm>

namespace tessary::update {

namespace {

// Header names match without regard to case, by the framework's text equality.
bool SameName(const QString& a, const QString& b)
{
    return platform::TextEquals(a, b);
}

} // namespace

void InternetHeaders::SetHeader(const QString& name, const QString& value)
{
    Delete(name);
    AppendHeader(name, value);
}

void InternetHeaders::AppendHeader(const QString& name, const QString& value)
{
    headers_.push_back({ name, value });
}

int InternetHeaders::NameCount(const QString& name) const
{
    return int(std::count_if(headers_.begin(), headers_.end(),
        [&](const Header& header) { return SameName(header.name, name); }));
}

qsizetype InternetHeaders::Find(const QString& key) const
{
    int seen = 0;
    for (size_t i = 0; i < headers_.size(); ++i)
        if (SameName(headers_[i].name, key))
            return qsizetype(i);
    // A counter name: "Name:n" is the repeat n of Name.
    const qsizetype colon = key.lastIndexOf(u':');
    bool ok = false;
    // For example, Name:2 gives repeat 2, the third Name header, while Name:0, Name:, Name:x or a
    // key without a colon give -1.
    const int repeat = colon < 0 ? 0 : key.mid(colon + 1).toInt(&ok);
    if (!ok || repeat < 1)
        return -1;
    const QString base = key.left(colon);
    for (size_t i = 0; i < headers_.size(); ++i)
        if (SameName(headers_[i].name, base) && seen++ == repeat)
            return qsizetype(i);
    return -1;
}

void InternetHeaders::Delete(const QString& name)
{
    // A plain name that is present removes all its headers; only when no header matches it
    // literally is it tried as a counter name, which removes just that one repeat.
    if (NameCount(name) > 0)
        std::erase_if(headers_, [&](const Header& header) { return SameName(header.name, name); });
    else if (const qsizetype at = Find(name); at >= 0)
        headers_.erase(headers_.begin() + at);
}

QString InternetHeaders::Value(const QString& name) const
{
    const qsizetype at = Find(name);
    return at < 0 ? QString() : headers_[size_t(at)].value;
}

} // namespace tessary::update
