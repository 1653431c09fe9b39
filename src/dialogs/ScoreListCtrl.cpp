/*
 * Keeps a report list's columns and rows as plain vectors and paints them each frame as an ImGui
 * table. Every row holds one string per column: InsertColumn lengthens the existing rows, and
 * InsertItem creates each new row at the current column count. Widths travel both ways.
 * SetColumnWidth marks a width as pending, DrawTable forces it into the table, and DrawTable then
 * reads back any width the user dragged, so GetColumnWidth reports it. The hot-row shading and a
 * one-time scroll request are applied while the rows are drawn.
 */
#include "dialogs/ScoreListCtrl.h"

#include "framework/DialogUnits.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>

namespace {

// The widths come from the columns and the user can resize them. Scrolling stays inside the given
// box, and no ImGui settings file keeps the widths.
constexpr ImGuiTableFlags ListFlags =
    ImGuiTableFlags_BordersOuter | ImGuiTableFlags_BordersInnerV | ImGuiTableFlags_RowBg |
    ImGuiTableFlags_Resizable | ImGuiTableFlags_ScrollX | ImGuiTableFlags_ScrollY |
    ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_NoSavedSettings;

// GetItemText returns this by reference for a cell that does not exist, so it must live for the
// whole program.
const std::string NoText;

// Right-aligned text ends at the cell's right edge.
void CellText(const std::string& strText, CScoreListCtrl::ColumnAlign align) {
    if (align == CScoreListCtrl::ColumnAlign::Right) {
        // For example, with 80 px free and 30 px of text, the cursor moves 50 px right. Text wider
        // than the cell gives a negative gap and stays left-aligned.
        const float fGap =
            ImGui::GetContentRegionAvail().x - ImGui::CalcTextSize(strText.c_str()).x;
        if (fGap > 0.0f)
            ImGui::SetCursorPosX(ImGui::GetCursorPosX() + fGap);
    }
    ImGui::TextUnformatted(strText.c_str());
}

} // namespace

void CScoreListCtrl::InsertColumn(const char* pszHeading, ColumnAlign align, int nWidth) {
    m_columns.push_back({pszHeading, align, nWidth, true});
    // Keeps every row as long as m_columns, so DrawRows can index row[n] for each column.
    for (std::vector<std::string>& row : m_rows)
        row.resize(m_columns.size());
}

int CScoreListCtrl::GetColumnWidth(int nColumn) const {
    if (nColumn < 0 || nColumn >= static_cast<int>(m_columns.size()))
        return 0;
    return m_columns[static_cast<size_t>(nColumn)].nWidth;
}

void CScoreListCtrl::SetColumnWidth(int nColumn, int nWidth) {
    if (nColumn < 0 || nColumn >= static_cast<int>(m_columns.size()))
        return;
    Column& column = m_columns[static_cast<size_t>(nColumn)];
    // A negative width becomes 0, which hides the column at the next paint.
    column.nWidth = nWidth > 0 ? nWidth : 0;
    column.bWidthPending = true;
}

void CScoreListCtrl::DeleteAllItems() {
    m_rows.clear();
    m_nHotItem = -1;
    m_nScrollTo = -1;
}

int CScoreListCtrl::InsertItem(const std::string& strText) {
    // The new row gets one empty string per column. With no columns the text is dropped, but the
    // index is still returned.
    m_rows.emplace_back(m_columns.size());
    if (!m_columns.empty())
        m_rows.back()[0] = strText;
    return static_cast<int>(m_rows.size()) - 1;
}

void CScoreListCtrl::SetItemText(int nRow, int nColumn, const std::string& strText) {
    if (nRow < 0 || nRow >= GetItemCount() || nColumn < 0 ||
        nColumn >= static_cast<int>(m_columns.size()))
        return;
    m_rows[static_cast<size_t>(nRow)][static_cast<size_t>(nColumn)] = strText;
}

const std::string& CScoreListCtrl::GetItemText(int nRow, int nColumn) const {
    if (nRow < 0 || nRow >= GetItemCount() || nColumn < 0 ||
        nColumn >= static_cast<int>(m_columns.size()))
        return NoText;
    return m_rows[static_cast<size_t>(nRow)][static_cast<size_t>(nColumn)];
}

void CScoreListCtrl::Draw(float x, float y, float w, float h) {
    if (m_columns.empty())
        return;
    // The ID pushed from this object keeps several lists in one dialog apart, since each of them
    // names its table "list".
    ImGui::SetCursorPos(ImVec2(DluToPixelsX(x), ImGui::GetCursorStartPos().y + DluToPixelsY(y)));
    ImGui::PushID(this);
    if (ImGui::BeginTable("list", static_cast<int>(m_columns.size()), ListFlags,
                          ImVec2(DluToPixelsX(w), DluToPixelsY(h)))) {
        DrawTable();
        ImGui::EndTable();
    }
    ImGui::PopID();
}

void CScoreListCtrl::DrawTable() {
    ImGuiTable* pTable = ImGui::GetCurrentTable();
    // Stored widths include the padding on both sides, while ImGui's exclude it. For example, a
    // width of 60 with a CellPaddingX of 4 requests 52.
    const float fPadding = 2.0f * pTable->CellPaddingX;
    for (Column& column : m_columns) {
        ImGuiTableColumnFlags flags = ImGuiTableColumnFlags_WidthFixed;
        // A disabled column is hidden from the table, which is how a width of 0 hides a column.
        if (column.nWidth == 0)
            flags |= ImGuiTableColumnFlags_Disabled;
        ImGui::TableSetupColumn(column.strHeading.c_str(), flags,
                                static_cast<float>(column.nWidth) - fPadding);
    }
    // The table keeps the widths it had (also from an earlier dialog at the
    // same place, and it would fit a column's width to its contents when the
    // column was hidden at the start): the widths set here replace them.
    for (size_t n = 0; n < m_columns.size(); ++n) {
        Column& column = m_columns[n];
        if (column.bWidthPending && column.nWidth > 0) {
            // This writes into ImGui's internal table state, because the width given to
            // TableSetupColumn applies only when the table is first created. Clearing AutoFitQueue
            // stops a fit to the contents from overriding it.
            ImGuiTableColumn& tableColumn = pTable->Columns[static_cast<int>(n)];
            tableColumn.WidthRequest = static_cast<float>(column.nWidth) - fPadding;
            tableColumn.AutoFitQueue = 0;
        }
        // The flag is cleared for hidden columns too, so a width of 0 is not handed over again.
        column.bWidthPending = false;
    }
    // The heading row stays in place while the rows scroll vertically.
    ImGui::TableSetupScrollFreeze(0, 1);
    DrawHeader();
    // The user may have dragged a column's edge.
    for (size_t n = 0; n < m_columns.size(); ++n) {
        // The width is read back after the header has handled any dragging: a request of 52 with 8
        // px of padding is stored as 60. Hidden columns keep 0.
        if (m_columns[n].nWidth > 0)
            m_columns[n].nWidth = static_cast<int>(
                std::lround(pTable->Columns[static_cast<int>(n)].WidthRequest + fPadding));
    }
    DrawRows();
}

void CScoreListCtrl::DrawHeader() const {
    ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
    for (size_t n = 0; n < m_columns.size(); ++n) {
        // Returns false for a column that is hidden or clipped, and nothing is drawn in that cell.
        if (!ImGui::TableSetColumnIndex(static_cast<int>(n)))
            continue;
        const Column& column = m_columns[n];
        // Right-aligned headings all pass the empty label, so the column index keeps their IDs
        // apart.
        ImGui::PushID(static_cast<int>(n));
        if (column.align == ColumnAlign::Left) {
            ImGui::TableHeader(column.strHeading.c_str());
        } else {
            // The heading of a right-aligned column ends at its right edge.
            ImGui::TableHeader("");
            // The empty header still draws the cell and handles clicks. The heading text is then
            // painted by hand, right-aligned inside the padding and centred vertically.
            const ImVec2 max = ImGui::GetItemRectMax();
            const ImVec2 min = ImGui::GetItemRectMin();
            const ImVec2 text = ImGui::CalcTextSize(column.strHeading.c_str());
            ImGui::GetWindowDrawList()->AddText(
                ImVec2(max.x - ImGui::GetStyle().CellPadding.x - text.x,
                       min.y + (max.y - min.y - text.y) / 2.0f),
                ImGui::GetColorU32(ImGuiCol_Text), column.strHeading.c_str());
        }
        ImGui::PopID();
    }
}

void CScoreListCtrl::DrawRows() {
    for (int nRow = 0; nRow < GetItemCount(); ++nRow) {
        ImGui::TableNextRow();
        // The hot row's background replaces the alternating row colour with the active header
        // colour.
        if (nRow == m_nHotItem)
            ImGui::TableSetBgColor(ImGuiTableBgTarget_RowBg1,
                                   ImGui::GetColorU32(ImGuiCol_HeaderActive));
        const std::vector<std::string>& row = m_rows[static_cast<size_t>(nRow)];
        for (size_t n = 0; n < m_columns.size(); ++n) {
            if (!ImGui::TableSetColumnIndex(static_cast<int>(n)))
                continue;
            CellText(row[n], m_columns[n].align);
        }
        // SetScrollHereY(0.5f) centres the row in the view. The request is then cleared, so the
        // list scrolls once, not every frame.
        if (nRow == m_nScrollTo) {
            ImGui::SetScrollHereY(0.5f);
            m_nScrollTo = -1;
        }
    }
}
