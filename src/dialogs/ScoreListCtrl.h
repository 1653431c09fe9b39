#pragma once

#include <string>
#include <vector>

// A report list: a header row of columns that the user can widen and
// narrow, rows of texts, full-row marking of one "hot" row, and scrolling.
// Column widths are in pixels and include the cell's padding; a column of
// width 0 is hidden.
class CScoreListCtrl {
public:
    enum class ColumnAlign { Left, Right };

    // Columns are appended; the width is the one they start with.
    void InsertColumn(const char* pszHeading, ColumnAlign align, int nWidth);
    int GetColumnWidth(int nColumn) const;
    void SetColumnWidth(int nColumn, int nWidth);

    void DeleteAllItems();
    // Appends a row whose first column reads strText; returns its index.
    int InsertItem(const std::string& strText);
    void SetItemText(int nRow, int nColumn, const std::string& strText);
    const std::string& GetItemText(int nRow, int nColumn) const;
    int GetItemCount() const { return static_cast<int>(m_rows.size()); }

    // -1 marks no row.
    void SetHotItem(int nRow) { m_nHotItem = nRow; }
    int GetHotItem() const { return m_nHotItem; }
    // Scrolls the row into view at the next paint.
    void EnsureVisible(int nRow) { m_nScrollTo = nRow; }

    // Paints the list at (x, y), w x h dialog units, into the dialog being
    // painted.
    void Draw(float x, float y, float w, float h);

private:
    struct Column {
        std::string strHeading;
        ColumnAlign align = ColumnAlign::Left;
        int nWidth = 0;
        // The width must be handed to the table at the next paint.
        bool bWidthPending = true;
    };

    void DrawTable();
    void DrawHeader() const;
    void DrawRows();

    std::vector<Column> m_columns;
    std::vector<std::vector<std::string>> m_rows;
    int m_nHotItem = -1;
    int m_nScrollTo = -1;
};
