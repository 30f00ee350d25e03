#include "ui/results/Result_Window.h"

#include <QEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "problem/Parameters.h"
#include "ui/charts/Plot_Window.h"
#include "ui/results/Cell_Delegate.h"
#include "ui/results/Column_Widths.h"
#include "ui/results/Grid_View.h"
#include "ui/results/Progress_Window.h"
#include "ui/results/Result_Model.h"
#include "ui/toolkit/Error_Display.h"
#include "ui/toolkit/Form.h"

namespace {

constexpr int Min_Column_Width = 80;  // the least; wider where the numbers need it
constexpr int Row_Height = 24;
constexpr QSize Button_Size(75, 25);
constexpr int Button_Gap = 8;

// Whatever leaves the show step, the views are told of the new table, the
// columns take the widths its numbers need and the caption follows its title.
class Show_Guard {
public:
    Show_Guard(TForm& form, Result_Model& model, Grid_View& grid)
        : form_(form), model_(model), grid_(grid) {
        model_.Begin_Change();
    }
    ~Show_Guard() {
        model_.End_Change();
        Fit_Columns(grid_, model_.Table(), Min_Column_Width);
        form_.setWindowTitle(QString::fromStdString(model_.Table().Title));
    }
    Show_Guard(const Show_Guard&) = delete;
    Show_Guard& operator=(const Show_Guard&) = delete;

private:
    TForm& form_;
    Result_Model& model_;
    Grid_View& grid_;
};

}  // namespace

QSize Design_Client_Size(QSize window) { return window - QSize(2 * 4, 2 * 4 + 19); }

Result_Window::Result_Window(TForm& form, const Result_Window_Design& design)
    : QObject(&form),
      form_(form),
      design_(design),
      design_client_(Design_Client_Size(design.Window)),
      model_(new Result_Model(/*editable=*/true, &form)) {
    // Creation order is the order of the focus chain: the first control takes
    // the focus when the window opens.
    if (design.Button_First) Close_Form_Button = new QPushButton(QStringLiteral("Закрыть"), &form);
    Work_Table = new Grid_View(Min_Column_Width, Row_Height, &form);
    Plot_Button = new QPushButton(QStringLiteral("График"), &form);
    if (!design.Button_First) Close_Form_Button = new QPushButton(QStringLiteral("Закрыть"), &form);
    Work_Table->setObjectName("Work_Table");
    Work_Table->setModel(model_);
    Work_Table->setItemDelegate(new Cell_Delegate(model_->Table(), Work_Table));
    Close_Form_Button->setObjectName("Close_Form_Button");
    Close_Form_Button->setAutoDefault(false);
    connect(Close_Form_Button, &QPushButton::clicked, &form, &QDialog::reject);
    Plot_Button->setObjectName("Plot_Button");
    Plot_Button->setAutoDefault(false);
    connect(Plot_Button, &QPushButton::clicked, this, &Result_Window::Open_Plot);

    (design.Button_First ? static_cast<QWidget*>(Close_Form_Button) : Work_Table)->setFocus();

    form.Set_Border(Border_Style::Sizeable, /*minimise_box=*/false, /*maximise_box=*/true);
    form.Set_Window_Size(design.Window);
    Place(form.size());
    form.installEventFilter(this);
}

const Result_Table& Result_Window::Table() const { return model_->Table(); }

void Result_Window::Show_Run(Run run) {
    Progress_Window progress(QString::fromUtf8(Progress_Window::Work_Run));
    Show_Guard guard(form_, *model_, *Work_Table);
    run(model_->Table(), &progress);
}

void Result_Window::Place(QSize client) {
    const QSize grow = client - design_client_;
    Work_Table->setGeometry(QRect(design_.Grid.topLeft(), design_.Grid.size() + grow));
    const QPoint close = design_.Close_Button + QPoint(grow.width(), grow.height());
    Close_Form_Button->setGeometry(QRect(close, Button_Size));
    Plot_Button->setGeometry(
        QRect(close - QPoint(Button_Size.width() + Button_Gap, 0), Button_Size));
}

void Result_Window::Open_Plot() {
    Guarded([this] {
        Plot_Window plot(Table(), Problem_Settings.Xn, Problem_Settings.Yn, form_.windowTitle(),
                         &form_);
        plot.exec();
    });
}

bool Result_Window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_ && event->type() == QEvent::Resize)
        Place(static_cast<QResizeEvent*>(event)->size());
    return QObject::eventFilter(watched, event);
}
