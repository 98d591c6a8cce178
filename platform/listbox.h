#pragma once

#include "platform/controls.h"
#include "platform/text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

class RowModel;

// The texts of a list's rows, kept by the list and shown by its model.
struct ListRows {
    std::vector<QString> texts;
    // Rows that hold characters beyond the basic plane: while there are none, a row's length in
    // characters is its length in UTF-16 units, known without reading its text.
    size_t wide = 0;
    // An initial value not yet made into rows: they come before every other row.
    QByteArray initial;
};

// A one-column list. Rows are held in a plain vector: AddRow, Cell and ListCount cost no more
// than the vector's own operations, and the view learns of appended rows in one batch when
// events next run.
class Listbox : public RectControl {
public:
    explicit Listbox(Window& owner);
    ~Listbox() override;

    void AddRow(QString text);
    // The text of a cell; an empty text for a row or column outside the list.
    const QString& Cell(std::int32_t row, std::int32_t column) const
    {
        MakeInitialRows();
        if (row < 0 || size_t(row) >= rows_.texts.size() || column != 0)
            return EmptyCell();
        return rows_.texts[size_t(row)];
    }
    // The length of a cell's text in characters (Len), read cheaply.
    std::int32_t CellLength(std::int32_t row) const
    {
        const QString& text = Cell(row, 0);
        return rows_.wide == 0 ? std::int32_t(text.size()) : Len(text);
    }
    std::int32_t ListCount() const
    {
        MakeInitialRows();
        return std::int32_t(rows_.texts.size());
    }
    // The cells of column 0 in row order, for loops that read many rows between two changes of
    // the list: any change of the list ends the span.
    std::span<const QString> Column0() const
    {
        MakeInitialRows();
        return rows_.texts;
    }
    // Removes a row; a row outside the list (no selection is -1) removes nothing.
    void RemoveRow(std::int32_t row);
    void DeleteAllRows();

    // The selected row, -1 when none is.
    std::int32_t ListIndex() const;
    void SetListIndex(std::int32_t row);

    // Sorting: by the sorted column, in its direction (1 ascending, -1 descending), in the
    // framework's case-insensitive order; stable, so equal rows keep their order.
    std::int32_t SortedColumn() const { return sortedColumn_; }
    void SetSortedColumn(std::int32_t column) { sortedColumn_ = column; }
    std::int32_t ColumnSortDirection(std::int32_t column) const;
    void SetColumnSortDirection(std::int32_t column, std::int32_t direction);
    void Sort();
    // A click on a column's header: the list is sorted by that column, in the other direction
    // when it was sorted by it already.
    void PressHeader(std::int32_t column);

    // 0 default (left), 1 left, 2 right, 3 centred.
    void SetColumnAlignment(std::int32_t column, std::int32_t alignment);
    std::int32_t ColumnAlignment(std::int32_t column) const;

    // The initial rows: one row per CR-separated piece of the text, after the rows the list has.
    // The list keeps a copy of the bytes and makes the rows at its first use: a word list's
    // hidden default set may never be used in a run.
    void SetInitialValue(QByteArrayView text);
    // Reads back empty: once set, the initial value is the rows.
    QByteArrayView InitialValue() const { return {}; }

    bool Border() const { return border_; }
    void SetBorder(bool v);
    bool ScrollBarVertical() const { return scrollBarVertical_; }
    void SetScrollBarVertical(bool v);
    bool ScrollBarHorizontal() const { return scrollBarHorizontal_; }
    void SetScrollBarHorizontal(bool v);
    // Whether the platform's focus frame is drawn round the list while it has the focus.
    bool UseFocusRing() const { return useFocusRing_; }
    void SetUseFocusRing(bool v);

    void Refresh(bool eraseBackground = true) override;

    Event<void(Listbox&)> Open;
    // Raised for a click on a row before the list selects it; true keeps the list from its own
    // handling of the click. Arguments: row, column, x, y.
    Event<bool(Listbox&, std::int32_t, std::int32_t, std::int32_t, std::int32_t)> CellClick;

    void RaiseOpen() override { Open.Raise(*this); }
    void CloseControl() override;
    std::span<const PropertyDef> Properties() const override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyAll() override;

private:
    static const QString& EmptyCell();
    // Makes the rows of a kept initial value, before anything reads or changes the rows. Const
    // like the readers that call it: the rows it makes are the ones they were given.
    void MakeInitialRows() const
    {
        if (!rows_.initial.isEmpty())
            MakeKeptRows();
    }
    void MakeKeptRows() const;
    ListRows rows_;
    std::unique_ptr<RowModel> model_;
    std::int32_t sortedColumn_ = -1, sortDirection_ = 1;
    bool border_ = true, scrollBarVertical_ = true, scrollBarHorizontal_ = false;
    bool useFocusRing_ = true;
};

} // namespace platform
