/*
 * Builds CSV text in memory and passes it, piece by piece, to a QSaveFile that is committed only
 * at the end. Export_Csv opens the file, writes the byte-order mark and hands each part to
 * Write_Part, which formats a small table itself and gives a larger one to Row_Blocks. There
 * worker threads fill a ring of slots through Append_Csv_Rows while the calling thread empties it
 * in block order, so only that thread touches the file and the progress sink. One mutex guards the
 * slots and counters, and two condition variables signal "block ready" and "slot free". A worker's
 * exception is stored and rethrown in the calling thread.
 */
#include "ui/files/Csv_Export.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/Errors.h"
#include "runs/Result_Table.h"
#include "ui/files/Save_File.h"
#include "ui/toolkit/Core_Text.h"

namespace {

constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";
constexpr std::string_view Line_End = "\r\n";

// The blocks of a table's rows, turned into text by worker threads in any
// order and handed out in row order. At most a few blocks per worker wait to
// be taken, so a long table never sits in memory as a whole.
class Row_Blocks {
public:
    // The block count rounds up: 10000 rows give (10000 + 4095) / 4096 = 3 blocks. The table and
    // the labels are held by reference, so both must outlive this object. The workers start in the
    // body, when every member they use is already initialised.
    Row_Blocks(const Result_Table& table, const std::vector<std::string>& labels, char delimiter,
               int threads)
        : table_(table),
          labels_(labels),
          delimiter_(delimiter),
          rows_(table.Row_Count()),
          blocks_((rows_ + Csv_Block_Rows - 1) / Csv_Block_Rows),
          slots_(static_cast<std::size_t>(threads) * 4) {
        for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
    }

    // Also runs when a write fails or an exception leaves the caller's loop with blocks still
    // pending. stop_ is set under the mutex so that a worker about to wait cannot miss the
    // wake-up; a worker busy with a block finishes it first. The joins must come before the
    // members the workers use are destroyed.
    ~Row_Blocks() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        slot_free_.notify_all();
        for (std::thread& worker : workers_) worker.join();
    }

    Row_Blocks(const Row_Blocks&) = delete;
    Row_Blocks& operator=(const Row_Blocks&) = delete;

    int Count() const { return blocks_; }
    // One past the block's last row; the last block may be short: of 10000 rows, block 2 ends at
    // 10000, not at 12288.
    int End_Row(int block) const { return std::min(rows_, (block + 1) * Csv_Block_Rows); }

    // Block 0, 1, 2, ... in turn; waits until it is ready. The text handed
    // back before is reused.
    void Take(int block, std::string& text) {
        std::unique_lock lock(mutex_);
        Slot& slot = slots_[static_cast<std::size_t>(block) % slots_.size()];
        block_ready_.wait(lock, [&] { return slot.block == block || failure_; });
        // A failure in any block ends the export here, even if the block asked for is ready.
        if (failure_) std::rethrow_exception(failure_);
        text.swap(slot.text);
        slot.block = -1;
        // Moves the window that Work tests, which is why blocks must be taken in turn.
        taken_ = block + 1;
        lock.unlock();
        slot_free_.notify_all();
    }

private:
    struct Slot {
        // The block whose text waits here; -1 when the slot is empty.
        int block = -1;
        std::string text;
    };

    void Work() {
        std::string text;
        for (;;) {
            int block = 0;
            {
                std::unique_lock lock(mutex_);
                // Keeps two pending blocks from sharing a slot: with 2 threads there are 8 slots,
                // and block 8, which goes to slot 0, is not started until block 0 has been taken.
                const auto room = [&] { return next_ < taken_ + static_cast<int>(slots_.size()); };
                slot_free_.wait(lock, [&] { return stop_ || next_ >= blocks_ || room(); });
                if (stop_ || next_ >= blocks_) return;
                block = next_++;
            }
            text.clear();
            // The text is made without the lock, so workers run in parallel. An exception leaving
            // a thread's function would end the program, so it is kept for Take to rethrow.
            try {
                Append_Csv_Rows(text, table_, labels_, block * Csv_Block_Rows, End_Row(block),
                                delimiter_);
            } catch (...) {
                std::lock_guard lock(mutex_);
                failure_ = std::current_exception();
                block_ready_.notify_all();
                return;
            }
            {
                std::lock_guard lock(mutex_);
                Slot& slot = slots_[static_cast<std::size_t>(block) % slots_.size()];
                // The worker gets back the string that Take left in the slot and reuses its memory
                // for the next block.
                slot.text.swap(text);
                slot.block = block;
            }
            block_ready_.notify_all();
        }
    }

    const Result_Table& table_;
    const std::vector<std::string>& labels_;
    const char delimiter_;
    const int rows_;
    const int blocks_;

    std::mutex mutex_;
    std::condition_variable block_ready_;
    std::condition_variable slot_free_;
    std::vector<Slot> slots_;
    int next_ = 0;   // the next block a worker takes up
    int taken_ = 0;  // blocks handed out
    bool stop_ = false;
    std::exception_ptr failure_;
    std::vector<std::thread> workers_;
};

bool Write(QSaveFile& file, std::string_view bytes) {
    return Write_Whole(file, bytes.data(), static_cast<qint64>(bytes.size()));
}

// Throws nothing of its own; false when the file refused the bytes.
bool Write_Part(QSaveFile& file, const Csv_Part& part, char delimiter, Progress_Sink* progress,
                int threads, long long& rows_done, long long rows_total) {
    std::string text;
    if (!part.Heading.isEmpty()) {
        Append_Csv_Field(text, part.Heading.toStdString(), delimiter);
        text += Line_End;
        if (!Write(file, text)) return false;
        text.clear();
    }
    // Converted once, before any worker starts; the workers then only read them.
    std::vector<std::string> labels;
    labels.reserve(static_cast<std::size_t>(part.Row_Labels.size()));
    for (const QString& label : part.Row_Labels) labels.push_back(label.toStdString());

    const Result_Table& table = *part.Table;
    const int blocks = (table.Row_Count() + Csv_Block_Rows - 1) / Csv_Block_Rows;
    // rows_done counts the parts already finished, so the share runs on across tables: with 100 of
    // 400 rows done, row 100 of the next table reports 0.5. Report may throw ECancelled, which
    // passes through Row_Blocks' destructor on its way to Export_Csv.
    const auto report = [&](int end_row) {
        if (progress == nullptr || rows_total == 0) return;
        progress->Report(static_cast<double>(rows_done + end_row) /
                         static_cast<double>(rows_total));
    };
    // A table of one block, or with no rows, is not worth starting threads for.
    if (blocks <= 1) {
        Append_Csv_Rows(text, table, labels, 0, table.Row_Count(), delimiter);
        if (!Write(file, text)) return false;
        report(table.Row_Count());
    } else {
        Row_Blocks rows(table, labels, delimiter, std::clamp(threads, 1, blocks));
        for (int b = 0; b < rows.Count(); ++b) {
            rows.Take(b, text);
            if (!Write(file, text)) return false;
            report(rows.End_Row(b));
        }
    }
    rows_done += table.Row_Count();
    return true;
}

QString Failure(const QString& path, const QString& why) {
    return QCoreApplication::translate("Csv_Export",
                                       "Не удалось сохранить таблицу в файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}

}  // namespace

char Csv_Delimiter(char decimal_separator) { return decimal_separator == ',' ? ';' : ','; }

// hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1.
int Csv_Threads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 16u));
}

// With ';' as the delimiter, the cell a;"b" becomes "a;""b""", while a,b stays as it is.
void Append_Csv_Field(std::string& out, std::string_view cell, char delimiter) {
    bool quoted = false;
    for (char c : cell) {
        if (c == delimiter || c == '"' || c == '\r' || c == '\n') {
            quoted = true;
            break;
        }
    }
    if (!quoted) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void Append_Csv_Rows(std::string& out, const Result_Table& table,
                     const std::vector<std::string>& row_labels, int first, int end,
                     char delimiter) {
    const int cols = table.Col_Count();
    for (int row = first; row < end; ++row) {
        if (!row_labels.empty()) {
            // A row beyond the end of the labels gets an empty first cell; the delimiter still
            // follows, so the columns stay aligned.
            if (row < static_cast<int>(row_labels.size()))
                Append_Csv_Field(out, row_labels[static_cast<std::size_t>(row)], delimiter);
            out += delimiter;
        }
        for (int col = 0; col < cols; ++col) {
            if (col > 0) out += delimiter;
            Append_Csv_Field(out, Core_Text_Utf8(table.Cell(col, row)), delimiter);
        }
        out += Line_End;
    }
}

Export_Outcome Export_Csv(const std::vector<Csv_Part>& parts, const QString& path,
                          char decimal_separator, Progress_Sink* progress, QString& error,
                          int threads) {
    const char delimiter = Csv_Delimiter(decimal_separator);
    QSaveFile file(path);
    if (!Open_For_Save(file)) {
        error = Failure(path, file.errorString());
        return Export_Outcome::Failed;
    }
    long long rows_total = 0;
    for (const Csv_Part& part : parts) rows_total += part.Table->Row_Count();
    long long rows_done = 0;
    try {
        bool written = Write(file, Byte_Order_Mark);
        for (std::size_t i = 0; written && i < parts.size(); ++i) {
            if (i > 0) written = Write(file, Line_End);
            if (written)
                written =
                    Write_Part(file, parts[i], delimiter, progress, threads, rows_done, rows_total);
        }
        if (!written) {
            // The cause is read before cancelWriting, which puts an error text of its own in its
            // place.
            error = Failure(path, file.errorString());
            file.cancelWriting();
            return Export_Outcome::Failed;
        }
    } catch (const ECancelled&) {
        file.cancelWriting();
        return Export_Outcome::Cancelled;
    }
    QString why;
    if (!Commit_Whole(file, why)) {
        error = Failure(path, why);
        return Export_Outcome::Failed;
    }
    return Export_Outcome::Saved;
}
