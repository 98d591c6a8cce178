#include "platform/listbox.h"

#include "platform/focus_frame.h"
#include "platform/shared_text.h"
#include "platform/text.h"
#include "platform/window.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <numeric>
#include <utility>

namespace platform {

namespace {
// Whether the text's length in characters (Len) differs from its length in UTF-16 units, that
// is, whether it holds a low surrogate. Asked of every added row, most of them short: a plain
// loop that stops at the first one costs far less there than counting them all.
bool IsWide(QStringView text)
{
    for (const QChar c : text)
        if (c.isLowSurrogate())
            return true;
    return false;
}
} // namespace

// The rows of one list. Appended rows become known to the views in one batch, when the posted
// flush runs or before any other change, so that appending costs no relayout per row.
class RowModel : public QAbstractListModel {
public:
    explicit RowModel(ListRows& rows) : rows_(rows) { }
    // 0 default (left), 1 left, 2 right, 3 centred.
    std::int32_t alignmentCode = 0;

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : int(shown_);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || size_t(index.row()) >= shown_)
            return {};
        if (role == Qt::DisplayRole)
            return rows_.texts[size_t(index.row())];
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Alignment() | Qt::AlignVCenter);
        return {};
    }

    Qt::Alignment Alignment() const
    {
        return alignmentCode == 2 ? Qt::AlignRight
            : alignmentCode == 3  ? Qt::AlignHCenter
                                  : Qt::AlignLeft;
    }

    void Append(QString text, bool wide)
    {
        rows_.wide += wide;
        rows_.texts.push_back(std::move(text));
        if (!flushPosted_) {
            flushPosted_ = true;
            QCoreApplication::postEvent(this, new QEvent(kFlushEvent));
        }
    }

    // One row per CR-separated piece of the kept initial value, appended.
    void MakeInitialRows()
    {
        const QByteArray text = std::exchange(rows_.initial, {});
        if (text.isEmpty())
            return;
        // Two passes over the bytes, which the compiler vectorises: the rows, and whether any row
        // can be wide (a character beyond the basic plane takes a lead byte of 0xF0 or more).
        const size_t rows = size_t(std::count(text.begin(), text.end(), '\r')) + 1;
        uchar highest = 0;
        for (const char c : text)
            highest = std::max(highest, uchar(c));
        rows_.texts.reserve(rows_.texts.size() + rows);
        // Decoded once; the rows share the decoded text instead of each holding a copy.
        SharedText all(QString::fromUtf8(text));
        const char16_t* chars = all.Chars();
        const qsizetype size = all.Size();
        for (qsizetype from = 0, end = 0;; from = ++end) {
            while (end < size && chars[end] != u'\r')
                ++end;
            QString row = all.Piece(from, end - from);
            const bool wide = highest >= 0xF0 && IsWide(row);
            Append(std::move(row), wide);
            if (end == size)
                break;
        }
    }

    void Flush()
    {
        if (shown_ == rows_.texts.size())
            return;
        beginInsertRows({}, int(shown_), int(rows_.texts.size()) - 1);
        shown_ = rows_.texts.size();
        endInsertRows();
    }

    void Remove(size_t row)
    {
        Flush();
        beginRemoveRows({}, int(row), int(row));
        rows_.wide -= IsWide(rows_.texts[row]);
        rows_.texts.erase(rows_.texts.begin() + std::ptrdiff_t(row));
        shown_ = rows_.texts.size();
        endRemoveRows();
    }

    void Clear()
    {
        beginResetModel();
        rows_.initial = {};
        rows_.texts.clear();
        rows_.wide = 0;
        shown_ = 0;
        endResetModel();
    }

    void Sort(bool ascending)
    {
        Flush();
        std::vector<std::uint32_t> order(rows_.texts.size());
        std::iota(order.begin(), order.end(), 0u);
        const auto less = [&](std::uint32_t a, std::uint32_t b) {
            const int c = TextCompare(rows_.texts[a], rows_.texts[b]);
            return ascending ? c < 0 : c > 0;
        };
        // A sort usually follows one appended row: the ordered front is merged with the sorted
        // rest, which keeps equal rows in their order and costs a pass instead of n log n.
        const auto middle = std::is_sorted_until(order.begin(), order.end(), less);
        if (middle == order.end())
            return;
        std::stable_sort(middle, order.end(), less);
        std::inplace_merge(order.begin(), middle, order.end(), less);

        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<QString> sorted(rows_.texts.size());
        for (size_t i = 0; i < order.size(); ++i)
            sorted[i] = std::move(rows_.texts[order[i]]);
        rows_.texts.swap(sorted);
        const QModelIndexList before = persistentIndexList();
        if (!before.isEmpty()) {
            std::vector<int> newRow(order.size());
            for (size_t i = 0; i < order.size(); ++i)
                newRow[order[i]] = int(i);
            QModelIndexList after;
            for (const QModelIndex& old : before)
                after.append(index(newRow[size_t(old.row())]));
            changePersistentIndexList(before, after);
        }
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    bool event(QEvent* e) override
    {
        if (e->type() != kFlushEvent)
            return QAbstractListModel::event(e);
        flushPosted_ = false;
        Flush();
        return true;
    }

private:
    static inline const QEvent::Type kFlushEvent = QEvent::Type(QEvent::registerEventType());
    ListRows& rows_;
    size_t shown_ = 0;
    bool flushPosted_ = false;
};

namespace {

// Draws a row as the current one only while it is selected: a view makes its first row current
// when it gets the focus, and a row that looks selected must be the one ListIndex gives.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override
    {
        QStyleOptionViewItem shown = option;
        if (!(shown.state & QStyle::State_Selected))
            shown.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, shown, index);
    }
};

// The list's view: one column of rows of one height, so that the view places a row without
// laying out the others; a click reaches the list's CellClick before the view selects the row.
// After a close the view can outlive its list by a few events (it is deleted later): the list
// then detaches it, and the view shows no rows and reaches no list.
class ListView : public QTableView {
public:
    ListView(Listbox& list, RowModel& rows, QWidget* parent)
        : QTableView(parent), list_(&list), rows_(&rows)
    {
        horizontalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        setShowGrid(false);
        setWordWrap(false);
        setTabKeyNavigation(false);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        FitRowHeight();
    }

    // The rows, and the delegate that draws them, reach the view when it first shows: a list in
    // a hidden window (the word list at start-up) costs the view nothing while it is filled.
    void AttachRows()
    {
        if (!rows_ || model())
            return;
        rows_->MakeInitialRows();
        setItemDelegate(new RowDelegate(this));
        setModel(rows_);
    }

    // The list is going.
    void Detach()
    {
        setModel(nullptr);
        list_ = nullptr;
        rows_ = nullptr;
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        AttachRows();
        QTableView::showEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        const QModelIndex index = indexAt(at);
        if (list_ && index.isValid() && event->button() == Qt::LeftButton) {
            const QRect cell = visualRect(index);
            const Ref<Listbox> keep(list_);
            if (keep->CellClick.Raise(*keep, index.row(), 0, at.x() - cell.x(), at.y() - cell.y()))
                return;
        }
        QTableView::mousePressEvent(event);
    }
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            FitRowHeight();
        QTableView::changeEvent(event);
    }

private:
    void FitRowHeight() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2); }
    Listbox* list_;
    RowModel* rows_;
};

} // namespace

Listbox::Listbox(Window& owner) : RectControl(owner), model_(std::make_unique<RowModel>(rows_)) { }

Listbox::~Listbox()
{
    if (widget_)
        static_cast<ListView*>(widget_.data())->Detach();
}

QWidget* Listbox::CreateWidget(QWidget* parent)
{
    auto* view = new ListView(*this, *model_, parent);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

void Listbox::ApplyAll()
{
    RectControl::ApplyAll();
    SetBorder(border_);
    SetScrollBarVertical(scrollBarVertical_);
    SetScrollBarHorizontal(scrollBarHorizontal_);
    SetUseFocusRing(useFocusRing_);
}

void Listbox::AddRow(QString text)
{
    MakeInitialRows();
    const bool wide = IsWide(text);
    model_->Append(std::move(text), wide);
}

const QString& Listbox::EmptyCell()
{
    static const QString empty;
    return empty;
}

void Listbox::RemoveRow(std::int32_t row)
{
    if (row >= 0 && row < ListCount())
        model_->Remove(size_t(row));
}

void Listbox::DeleteAllRows()
{
    model_->Clear();
}

std::int32_t Listbox::ListIndex() const
{
    auto* view = static_cast<QAbstractItemView*>(widget_.data());
    if (!view || !view->selectionModel())
        return -1;
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void Listbox::SetListIndex(std::int32_t row)
{
    auto* view = static_cast<ListView*>(widget_.data());
    if (!view)
        return;
    view->AttachRows();
    model_->Flush();
    if (row < 0 || row >= ListCount())
        view->clearSelection();
    else
        view->setCurrentIndex(model_->index(row));
}

std::int32_t Listbox::ColumnSortDirection(std::int32_t column) const
{
    return column == 0 ? sortDirection_ : 0;
}

void Listbox::SetColumnSortDirection(std::int32_t column, std::int32_t direction)
{
    if (column == 0)
        sortDirection_ = direction;
}

void Listbox::Sort()
{
    if (sortedColumn_ != 0)
        return;
    MakeInitialRows();
    model_->Sort(sortDirection_ >= 0);
}

void Listbox::PressHeader(std::int32_t column)
{
    if (column != 0)
        return;
    if (sortedColumn_ == 0)
        sortDirection_ = sortDirection_ >= 0 ? -1 : 1;
    sortedColumn_ = 0;
    Sort();
}

void Listbox::SetColumnAlignment(std::int32_t column, std::int32_t alignment)
{
    if (column != 0)
        return;
    model_->alignmentCode = alignment;
    if (widget_)
        widget_->update();
}

std::int32_t Listbox::ColumnAlignment(std::int32_t column) const
{
    return column == 0 ? model_->alignmentCode : 0;
}

void Listbox::SetInitialValue(QByteArrayView text)
{
    if (text.isEmpty())
        return;
    // An earlier value's rows come first.
    MakeInitialRows();
    rows_.initial = text.toByteArray();
    // A list on show has been used already.
    const auto* view = static_cast<QAbstractItemView*>(widget_.data());
    if (view && view->model())
        MakeInitialRows();
}

void Listbox::MakeKeptRows() const
{
    model_->MakeInitialRows();
}

void Listbox::SetBorder(bool v)
{
    border_ = v;
    if (auto* view = static_cast<QAbstractItemView*>(widget_.data()))
        view->setFrameShape(v ? QFrame::StyledPanel : QFrame::NoFrame);
}

void Listbox::SetScrollBarVertical(bool v)
{
    scrollBarVertical_ = v;
    if (auto* view = static_cast<QAbstractItemView*>(widget_.data()))
        view->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Listbox::SetUseFocusRing(bool v)
{
    useFocusRing_ = v;
    if (widget_)
        UseFocusFrame(*widget_, v);
}

void Listbox::SetScrollBarHorizontal(bool v)
{
    scrollBarHorizontal_ = v;
    if (auto* view = static_cast<QAbstractItemView*>(widget_.data()))
        view->setHorizontalScrollBarPolicy(v ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void Listbox::Refresh(bool eraseBackground)
{
    model_->Flush();
    RectControl::Refresh(eraseBackground);
}

void Listbox::CloseControl()
{
    Open.Unbind();
    CellClick.Unbind();
    RectControl::CloseControl();
}

std::span<const PropertyDef> Listbox::Properties() const
{
    static const PropertyDef own[] = {
        Prop<&Listbox::SetBorder, &Listbox::Border>("Border"),
        Kept("ColumnCount", PropertyType::Int32),
        Kept("ColumnWidths", PropertyType::String),
        Kept("HasHeading", PropertyType::Boolean),
        Prop<&Listbox::SetUseFocusRing, &Listbox::UseFocusRing>("UseFocusRing"),
        Prop<&Listbox::SetInitialValue, &Listbox::InitialValue>("InitialValue"),
        Kept("HeadingIndex", PropertyType::Int32),
        Prop<&Listbox::SetScrollBarHorizontal, &Listbox::ScrollBarHorizontal>(
            "ScrollBarHorizontal"),
        Prop<&Listbox::SetScrollBarVertical, &Listbox::ScrollBarVertical>("ScrollBarVertical"),
        Kept("GridLinesHorizontal", PropertyType::Int32),
        Kept("GridLinesVertical", PropertyType::Int32),
        Kept("DefaultRowHeight", PropertyType::Int32),
        Kept("_ScrollWidth", PropertyType::Int32),
        Kept("_ScrollOffset", PropertyType::Int32),
        Kept("Hierarchical", PropertyType::Boolean),
        Kept("EnableDrag", PropertyType::Boolean),
        Kept("EnableDragReorder", PropertyType::Boolean),
        Kept("RequiresSelection", PropertyType::Boolean),
        Kept("SelectionType", PropertyType::Int32),
        Kept("ColumnsResizable", PropertyType::Boolean),
        Kept("AutoHideScrollbars", PropertyType::Boolean),
        Kept("DataSource", PropertyType::String),
        Kept("DataField", PropertyType::String),
    };
    static const std::vector<PropertyDef> table
        = Join({ RectControl::Properties(), FontProperties(), own });
    return table;
}

} // namespace platform
