#include "runs/Result_Table.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

// A data row is packed as one mask byte (bit c: cell c written; bit 0 is the
// index cell, whose text is the row number minus one) followed by the ten
// significant bytes of the long double of each number column. Rows sit at a
// fixed stride in chunks of Rows_Per_Chunk, so growing never moves or copies
// rows that are already written.

static_assert(sizeof(long double) >= Result_Table::Value_Bytes);
static_assert(Result_Table::Max_Columns <= 8, "the row mask is one byte");

namespace {

long double Unpack(const unsigned char* from) {
    long double value = 0;  // the padding bytes beyond the ten stay zero
    std::memcpy(&value, from, Result_Table::Value_Bytes);
    return value;
}

std::size_t Value_Offset(int col) { return 1 + Result_Table::Value_Bytes * static_cast<std::size_t>(col - 1); }

std::string Find(const std::map<std::pair<int, int>, std::string>& cells, int col, int row) {
    const auto it = cells.find({row, col});
    return it == cells.end() ? std::string() : it->second;
}

}  // namespace

int Result_Table::Row_Count() const { return row_count_; }
int Result_Table::Col_Count() const { return col_count_; }
Table_Kind Result_Table::Kind() const { return kind_; }
bool Result_Table::Yn_Set() const { return yn_set_; }

std::string Result_Table::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) return {};
    if (const auto edit = edits_.find({row, col}); edit != edits_.end()) return edit->second;
    return Own_Cell(col, row);
}

std::string Result_Table::Own_Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) return {};
    if (row == summary_row_) {
        if (col == 2) return Number_Text(summary_value_, digits_ + 1, digits_ + 1);
        return Find(texts_, col, row);
    }
    if (const auto text = texts_.find({row, col}); text != texts_.end()) return text->second;
    const unsigned char* slot = Row_Slot(row);
    if (slot == nullptr || (slot[0] & (1u << col)) == 0) return {};
    if (col == 0) return std::to_string(row - 1);
    return Number_Text(Unpack(slot + Value_Offset(col)), digits_, digits_);
}

void Result_Table::Edit_Cell(int col, int row, const std::string& text) {
    if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) return;
    if (text == Own_Cell(col, row)) {
        edits_.erase({row, col});
    } else {
        edits_[{row, col}] = text;
    }
}

bool Result_Table::Edited(int col, int row) const { return edits_.count({row, col}) != 0; }

std::optional<long double> Result_Table::Number(int col, int row) const {
    if (col < 1 || row < 1 || col >= col_count_ || row >= row_count_) return std::nullopt;
    if (row == summary_row_) {
        if (col == 2) return summary_value_;
        return std::nullopt;
    }
    const unsigned char* slot = Row_Slot(row);
    if (slot == nullptr || (slot[0] & (1u << col)) == 0) return std::nullopt;
    return Unpack(slot + Value_Offset(col));
}

std::string Result_Table::Hint(int col, int row) const {
    if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) return {};
    if (Earlier(col, row)) return Hint_Earlier_Value;
    return Find(hints_, col, row);
}

bool Result_Table::Earlier(int col, int row) const {
    if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) return false;
    return earlier_.count({row, col}) != 0;
}

bool Result_Table::Greyed(int col, int row) const {
    if (col < 0 || row < 0 || col >= col_count_ || row >= row_count_) return false;
    return greyed_.count({row, col}) != 0;
}

std::vector<std::string> Result_Table::Column_Samples(int col) const {
    std::vector<std::string> samples;
    if (col < 0 || col >= col_count_) return samples;
    for (const auto& [key, text] : texts_)
        if (key.second == col && key.first < row_count_) samples.push_back(text);
    const auto add_numbers = [&](int digits, Number_Range range) {
        for (std::string& text : Widest_Number_Texts(digits, digits, range))
            samples.push_back(std::move(text));
    };
    if (kind_ == Table_Kind::Study) return samples;  // every cell is a text
    if (kind_ == Table_Kind::Benchmark) {
        // The errors; counts and times are texts. An error takes an exponent
        // of four digits only when Yn is 0 and the last y lies beyond the
        // double range: the grids keep their width of the usual digits.
        if (col == 0) add_numbers(digits_, Number_Range::Double);
    } else if (col == 0) {
        if (row_count_ > 1) samples.emplace_back(std::to_string(row_count_ - 2).size(), '0');
    } else {
        // x is x0 plus steps, all doubles; y and the method's values are
        // extended, and so is the error of the summary row.
        add_numbers(digits_, col == 1 ? Number_Range::Double : Number_Range::Extended);
        if (col == 2 && summary_row_ >= 0) add_numbers(digits_ + 1, Number_Range::Extended);
    }
    return samples;
}

void Result_Table::Set_Format(Table_Kind kind, int digits, bool yn_set) {
    kind_ = kind;
    digits_ = digits;
    yn_set_ = yn_set;
}

void Result_Table::Clear() {
    chunks_.clear();
    chunks_.shrink_to_fit();
    rows_made_ = 0;
    last_text_row_ = -1;
    texts_.clear();
    hints_.clear();
    edits_.clear();
    earlier_.clear();
    greyed_.clear();
    summary_row_ = -1;
    summary_value_ = 0;
}

void Result_Table::Set_Row_Count(int rows) {
    if (rows < 0) throw std::out_of_range("Result_Table: negative row count");
    row_count_ = rows;
    if (summary_row_ >= row_count_) summary_row_ = -1;
}

void Result_Table::Set_Col_Count(int cols) {
    if (cols < 1 || cols > Max_Columns) throw std::out_of_range("Result_Table: column count");
    col_count_ = cols;
    const std::size_t stride = Row_Bytes(cols);
    if (stride != stride_) Repack(stride);
}

// Only a column count that changes while rows exist gets here with rows to
// copy (the order-3 Runge-Kutta run adds k3 after row 1): a few rows at most.
void Result_Table::Repack(std::size_t new_stride) {
    const std::size_t old_stride = stride_;
    std::vector<Chunk> old = std::move(chunks_);
    chunks_.clear();
    stride_ = new_stride;
    const int rows = rows_made_;
    rows_made_ = 0;
    if (rows == 0) return;
    Make_Rows(rows);
    const std::size_t keep = std::min(old_stride, new_stride);
    const unsigned char mask = static_cast<unsigned char>((1u << col_count_) - 1u);
    for (int r = 0; r < rows; ++r) {
        const std::size_t index = static_cast<std::size_t>(r);
        const unsigned char* from = old[index / Rows_Per_Chunk].get() + old_stride * (index % Rows_Per_Chunk);
        unsigned char* to = chunks_[index / Rows_Per_Chunk].get() + new_stride * (index % Rows_Per_Chunk);
        std::memcpy(to, from, keep);
        to[0] &= mask;
    }
}

// Makes the rows up to row with every cell empty. A new chunk is not cleared
// as a whole (its pages come cleared from the system anyway, and the rows are
// written next): only the mask of each row made, which is all a reader looks
// at first.
void Result_Table::Make_Rows(int row) {
    for (int r = rows_made_ + 1; r <= row; ++r) {
        const std::size_t index = static_cast<std::size_t>(r - 1);
        const std::size_t chunk = index / Rows_Per_Chunk;
        if (chunks_.size() <= chunk) chunks_.emplace_back(new unsigned char[stride_ * Rows_Per_Chunk]);
        chunks_[chunk][stride_ * (index % Rows_Per_Chunk)] = 0;
    }
    rows_made_ = row;
}

unsigned char* Result_Table::Existing_Slot(int row) {
    return const_cast<unsigned char*>(std::as_const(*this).Row_Slot(row));
}

const unsigned char* Result_Table::Row_Slot(int row) const {
    if (row < 1 || row > rows_made_) return nullptr;
    const std::size_t index = static_cast<std::size_t>(row - 1);
    const std::size_t chunk = index / Rows_Per_Chunk;
    if (chunk >= chunks_.size()) return nullptr;  // a table moved from
    return chunks_[chunk].get() + stride_ * (index % Rows_Per_Chunk);
}

void Result_Table::Number_Outside() {
    throw std::out_of_range("Result_Table: a number outside the data cells");
}

void Result_Table::Set_Index(int row) {
    if (row < 1) throw std::out_of_range("Result_Table: an index outside the data rows");
    Forget_Text(0, row);
    if (!earlier_.empty()) earlier_.erase({row, 0});
    Row_Slot(row)[0] |= 1u;
}

void Result_Table::Set_Text(int col, int row, std::string text) {
    if (row < 0 || col < 0) throw std::out_of_range("Result_Table: a text outside the table");
    if (col < Max_Columns) {
        if (unsigned char* slot = Existing_Slot(row))
            slot[0] &= static_cast<unsigned char>(~(1u << col));
    }
    earlier_.erase({row, col});
    texts_[{row, col}] = std::move(text);
    last_text_row_ = std::max(last_text_row_, row);
}

void Result_Table::Set_Hint(int col, int row, std::string hint) {
    if (row < 0 || col < 0) throw std::out_of_range("Result_Table: a hint outside the table");
    hints_[{row, col}] = std::move(hint);
}

void Result_Table::Set_Greyed(int col, int row) {
    if (row < 0 || col < 0) throw std::out_of_range("Result_Table: a cell outside the table");
    greyed_.insert({row, col});
}

void Result_Table::Mark_Earlier() {
    for (const auto& [key, text] : texts_)
        if (key.first >= 1) earlier_.insert(key);
}

void Result_Table::Add_Summary(std::string label, Extended value) {
    Set_Row_Count(row_count_ + 1);
    summary_row_ = row_count_ - 1;
    summary_value_ = value.Value();
    Set_Text(1, summary_row_, std::move(label));
}

std::size_t Result_Table::Storage_Bytes() const {
    return chunks_.size() * stride_ * Rows_Per_Chunk + chunks_.capacity() * sizeof(Chunk);
}
