<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Chart_Image</name>
    <message>
        <source>Не удалось сохранить изображение в файл «%1»: %2.</source>
        <translation>Could not save the picture to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Изображение PNG двойного размера (*.png)</source>
        <translation>PNG image, double size (*.png)</translation>
    </message>
    <message>
        <source>Векторное изображение SVG (*.svg)</source>
        <translation>SVG vector image (*.svg)</translation>
    </message>
</context>
<context>
    <name>Chart_Window</name>
    <message>
        <source>Не показано точек: %1 — их значения вне диапазона чисел double.</source>
        <translation>Points not shown: %1 — their values are outside the range of double.</translation>
    </message>
</context>
<context>
    <name>Csv_Export</name>
    <message>
        <source>Не удалось сохранить таблицу в файл «%1»: %2.</source>
        <translation>Could not save the table to the file “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>Diagram_Window</name>
    <message>
        <source>методы 2-ого порядка</source>
        <translation>second-order methods</translation>
    </message>
    <message>
        <source>методы 3-его порядка</source>
        <translation>third-order methods</translation>
    </message>
    <message>
        <source>, порядок %1</source>
        <translation>, order %1</translation>
    </message>
    <message>
        <source>вызовов: %1
|Yn − y| = %2</source>
        <translation>calls: %1
|Yn − y| = %2</translation>
    </message>
    <message>
        <source> — на нижней границе</source>
        <translation> — at the lower edge</translation>
    </message>
    <message>
        <source>Точность и число вызовов</source>
        <translation>Accuracy and the number of calls</translation>
    </message>
    <message>
        <source>число вызовов</source>
        <translation>number of calls</translation>
    </message>
    <message>
        <source>погрешность 0 — на нижней границе</source>
        <translation>error 0 — at the lower edge</translation>
    </message>
    <message>
        <source>Незакрашенные значки: погрешность 0 — на нижней границе (так же показаны погрешности меньше %1).</source>
        <translation>Hollow markers: an error of 0, at the lower edge (errors below %1 are shown so too).</translation>
    </message>
    <message>
        <source>Не показано прогонов: %1 — погрешность больше наибольшего числа double (%2).</source>
        <translation>Runs not shown: %1 — the error is above the largest double (%2).</translation>
    </message>
    <message>
        <source>Ни один прогон сравнения не завершился: нечего показать.</source>
        <translation>No run of the comparison finished: nothing to show.</translation>
    </message>
</context>
<context>
    <name>Error_Display</name>
    <message>
        <source>Курсовая работа. Решение ОДУ.</source>
        <translation>Course project. Solving ODEs.</translation>
    </message>
</context>
<context>
    <name>Examples_Menu</name>
    <message>
        <source>&amp;Примеры</source>
        <translation>&amp;Examples</translation>
    </message>
</context>
<context>
    <name>Grid_View</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>Lab_Chart</name>
    <message>
        <source>Выделите область мышью или прокрутите колесо, чтобы изменить масштаб; Ctrl+щелчок — интегральная кривая через точку</source>
        <translation>Drag over an area or turn the wheel to zoom; Ctrl+click: the integral curve through the point</translation>
    </message>
    <message>
        <source>погрешность Y(x) − y</source>
        <translation>error Y(x) − y</translation>
    </message>
    <message>
        <source>|Y(x) − y|, логарифмическая шкала</source>
        <translation>|Y(x) − y|, logarithmic scale</translation>
    </message>
    <message>
        <source>шаг h(x)</source>
        <translation>step h(x)</translation>
    </message>
    <message>
        <source>Точное решение не задано</source>
        <translation>The exact solution is not given</translation>
    </message>
    <message>
        <source>Что показывает нижний график</source>
        <translation>What the lower chart shows</translation>
    </message>
    <message>
        <source>Поле направлений</source>
        <translation>Direction field</translation>
    </message>
    <message>
        <source>Сбросить масштаб</source>
        <translation>Reset zoom</translation>
    </message>
    <message>
        <source>Очистить кривые</source>
        <translation>Clear curves</translation>
    </message>
    <message>
        <source>Шагов нет: в таблице одна точка.</source>
        <translation>No steps: the table has one point.</translation>
    </message>
    <message>
        <source>Погрешность равна 0 во всех точках: на логарифмической шкале её не показать.</source>
        <translation>The error is 0 at every point: a logarithmic scale cannot show it.</translation>
    </message>
    <message>
        <source>На нижнем графике нет точек в видимой области.</source>
        <translation>The lower chart has no points in the visible area.</translation>
    </message>
    <message>
        <source>Интегральная кривая %1 остановлена при x = %2: %3</source>
        <translation>The integral curve %1 stopped at x = %2: %3</translation>
    </message>
    <message>
        <source>влево</source>
        <translation>to the left</translation>
    </message>
    <message>
        <source>вправо</source>
        <translation>to the right</translation>
    </message>
    <message>
        <source>интегральная кривая</source>
        <translation>integral curve</translation>
    </message>
    <message>
        <source>Y(x) не вычисляется при x = %1 (%2): на кривой разрыв.</source>
        <translation>Y(x) cannot be evaluated at x = %1 (%2): the curve has a gap.</translation>
    </message>
    <message>
        <source>Не показано точек Y(x) и погрешности: %1 — значения вне диапазона чисел double.</source>
        <translation>Points of Y(x) and of the error not shown: %1 — their values are outside the range of double.</translation>
    </message>
    <message>
        <source>На оси %1 — значения, делённые на %2.</source>
        <translation>The %1 axis shows the values divided by %2.</translation>
    </message>
    <message>
        <source>На нижнем графике — значения, делённые на %1.</source>
        <translation>The lower chart shows the values divided by %1.</translation>
    </message>
    <message>
        <source>Поле направлений: f не вычисляется или не конечна в %1 из %2 точек сетки.</source>
        <translation>Direction field: f cannot be evaluated or is not finite at %1 of the %2 grid points.</translation>
    </message>
    <message>
        <source>Не показано точек Y(x): %1 — значения вне диапазона чисел double.</source>
        <translation>Points of Y(x) not shown: %1 — their values are outside the range of double.</translation>
    </message>
    <message>
        <source>Не показано точек погрешности: %1 — значения вне диапазона чисел double.</source>
        <translation>Points of the error not shown: %1 — their values are outside the range of double.</translation>
    </message>
</context>
<context>
    <name>Lab_Report</name>
    <message>
        <source>задано пользователем</source>
        <translation>given by the user</translation>
    </message>
    <message>
        <source>вычислено программой как эталонное значение</source>
        <translation>computed by the program as the reference value</translation>
    </message>
    <message>
        <source>не задано</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Уравнение: y&apos; = f(x, y) =</source>
        <translation>Equation: y&apos; = f(x, y) =</translation>
    </message>
    <message>
        <source>Начальное условие: x0 =</source>
        <translation>Initial condition: x0 =</translation>
    </message>
    <message>
        <source>Конечная точка: Xn =</source>
        <translation>End point: Xn =</translation>
    </message>
    <message>
        <source>Точность: e =</source>
        <translation>Precision: e =</translation>
    </message>
    <message>
        <source>Точное значение Y(Xn):</source>
        <translation>Exact value Y(Xn):</translation>
    </message>
    <message>
        <source>Точное значение Y(Xn) =</source>
        <translation>Exact value Y(Xn) =</translation>
    </message>
    <message>
        <source>Точное решение: Y(x) =</source>
        <translation>Exact solution: Y(x) =</translation>
    </message>
    <message>
        <source>Показаны первые и последние строки таблицы (всего строк: %1).</source>
        <translation>The first and the last rows of the table are shown (%1 rows in all).</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчёт в файл «%1»: %2.</source>
        <translation>Could not save the report to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Plots</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Решение ОДУ</source>
        <translation>Solving ODEs</translation>
    </message>
    <message>
        <source>стр. %1 из %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>Порядок точности в диалоге:</source>
        <translation>Order of accuracy in the dialog:</translation>
    </message>
    <message>
        <source>%1 (проходов коррекции: %1; метод второго порядка)</source>
        <translation>%1 (corrector passes: %1; a method of the second order)</translation>
    </message>
    <message>
        <source>Порядок точности:</source>
        <translation>Order of accuracy:</translation>
    </message>
    <message>
        <source>Студент: %1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>Группа: %1</source>
        <translation>Group: %1</translation>
    </message>
</context>
<context>
    <name>Plot_Window</name>
    <message>
        <source>График — %1</source>
        <translation>Plot — %1</translation>
    </message>
</context>
<context>
    <name>Problem_File</name>
    <message>
        <source>Файл «%1» не является задачей этой программы.</source>
        <translation>The file “%1” is no problem file of this program.</translation>
    </message>
    <message>
        <source>объектом JSON</source>
        <translation>a JSON object</translation>
    </message>
    <message>
        <source>текстом</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>текст поля «%1» длиннее %2 знаков</source>
        <translation>the text of the field “%1” is longer than %2 characters</translation>
    </message>
    <message>
        <source>значением true или false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>нет поля «%1»</source>
        <translation>the field “%1” is missing</translation>
    </message>
    <message>
        <source>поле «%1» должно быть %2</source>
        <translation>the field “%1” must be %2</translation>
    </message>
    <message>
        <source>нет поля «version»</source>
        <translation>the field “version” is missing</translation>
    </message>
    <message>
        <source>поле «version» должно быть целым числом</source>
        <translation>the field “version” must be a whole number</translation>
    </message>
    <message>
        <source>неизвестная версия %1</source>
        <translation>unknown version %1</translation>
    </message>
    <message>
        <source>Файл «%1» создан более новой версией программы.</source>
        <translation>The file “%1” was made by a newer version of the program.</translation>
    </message>
    <message>
        <source>Файл «%1» повреждён: %2.</source>
        <translation>The file “%1” is damaged: %2.</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2.</source>
        <translation>Could not save the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: %2.</source>
        <translation>Could not open the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2.</source>
        <translation>Could not read the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Задачи (*.odeproblem)</source>
        <translation>Problems (*.odeproblem)</translation>
    </message>
    <message>
        <source>поля, которых эта версия программы не знает, занимают больше %1 байт</source>
        <translation>the members this version of the program does not know take more than %1 bytes</translation>
    </message>
    <message>
        <source>Не удалось открыть файл «%1»: это не обычный файл, а папка, устройство или канал.</source>
        <translation>Could not open the file “%1”: it is not a regular file but a folder, a device or a pipe.</translation>
    </message>
    <message>
        <source>Файл «%1» слишком велик для задачи этой программы: в нём больше %2 байт.</source>
        <translation>The file “%1” is too large for a problem of this program: it holds more than %2 bytes.</translation>
    </message>
</context>
<context>
    <name>Progress_Window</name>
    <message>
        <source>Проход %1, шаг %2</source>
        <translation>Pass %1, step %2</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Вычисление…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>Сравнение методов…</source>
        <translation>Comparing the methods…</translation>
    </message>
    <message>
        <source>Вычисление точного значения…</source>
        <translation>Computing the exact value…</translation>
    </message>
    <message>
        <source>Порядок сходимости…</source>
        <translation>Order of convergence…</translation>
    </message>
    <message>
        <source>Сохранение таблицы…</source>
        <translation>Saving the table…</translation>
    </message>
</context>
<context>
    <name>Report_Author_Dialog</name>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Кто выполнил работу: печатается в начале отчёта (пустое поле не печатается).</source>
        <translation>Who did the work: printed at the head of the report (a field left empty is not printed).</translation>
    </message>
    <message>
        <source>фамилия, имя</source>
        <translation>surname, first name</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Student:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
</context>
<context>
    <name>Result_Model</name>
    <message>
        <source>изменено вручную</source>
        <translation>edited by hand</translation>
    </message>
</context>
<context>
    <name>Result_Window</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>таблица</source>
        <translation>table</translation>
    </message>
    <message>
        <source>отчёт</source>
        <translation>report</translation>
    </message>
    <message>
        <source>Шаг:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>постоянный, h = </source>
        <translation>constant, h = </translation>
    </message>
    <message>
        <source>с автоматическим выбором, начальный h = </source>
        <translation>automatic, first h = </translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
</context>
<context>
    <name>Runs_Chart_Window</name>
    <message>
        <source>пост. шаг</source>
        <translation>const. step</translation>
    </message>
    <message>
        <source>авт. шаг</source>
        <translation>auto step</translation>
    </message>
    <message>
        <source>%1, %2, порядок %3</source>
        <translation>%1, %2, order %3</translation>
    </message>
    <message>
        <source>Графики методов</source>
        <translation>Plots of the methods</translation>
    </message>
    <message>
        <source>Нет завершённых прогонов: покажите сравнение ещё раз.</source>
        <translation>No run has finished: show the comparison again.</translation>
    </message>
    <message>
        <source>Не показано прогонов: %1 — они не завершились в последнем сравнении.</source>
        <translation>Runs not shown: %1 — they did not finish in the last comparison.</translation>
    </message>
</context>
<context>
    <name>Save_File</name>
    <message>
        <source>программа не смогла составить содержимое файла</source>
        <translation>the program could not make the contents of the file</translation>
    </message>
</context>
<context>
    <name>Save_Image_Button</name>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save the picture</translation>
    </message>
    <message>
        <source>график</source>
        <translation>plot</translation>
    </message>
    <message>
        <source>Сохранить изображение…</source>
        <translation>Save picture…</translation>
    </message>
</context>
<context>
    <name>Save_Question</name>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Задача изменена и ещё не сохранена в файл.</source>
        <translation>The problem has changed and is not saved in a file yet.</translation>
    </message>
    <message>
        <source>Задача в файле «%1» изменена.</source>
        <translation>The problem in the file “%1” has changed.</translation>
    </message>
</context>
<context>
    <name>Study_Chart</name>
    <message>
        <source>Точное значение Y(Xn) не задано: погрешность не вычисляется, порядок виден только по оценке Рунге p*.</source>
        <translation>The exact value Y(Xn) is not given: the error is not computed, and the order shows only in Runge&apos;s estimate p*.</translation>
    </message>
    <message>
        <source>Не показано прогонов: %1 — погрешность 0 или вне диапазона чисел double (на логарифмической шкале ей нет места).</source>
        <translation>Runs not shown: %1 — the error is 0 or outside the range of double (a logarithmic scale has no place for it).</translation>
    </message>
    <message>
        <source>прогоны</source>
        <translation>runs</translation>
    </message>
    <message>
        <source>≈ округление</source>
        <translation>≈ rounding</translation>
    </message>
    <message>
        <source>наклон 2</source>
        <translation>slope 2</translation>
    </message>
    <message>
        <source>наклон 3</source>
        <translation>slope 3</translation>
    </message>
</context>
<context>
    <name>TAbout_Form</name>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Курсовая работа. Решение ОДУ.
Автор: команда ODE Methods
Учебная группа: численные методы</source>
        <translation>Course project. Solving ODEs.
Author: the ODE Methods team
Study group: numerical methods</translation>
    </message>
    <message>
        <source>© 2026 ODE Methods. Все права защищены.</source>
        <translation>© 2026 ODE Methods. All rights reserved.</translation>
    </message>
</context>
<context>
    <name>TBenchmark_Form</name>
    <message>
        <source>МЕТОДЫ 2-ого ПОРЯДКА</source>
        <translation>SECOND-ORDER METHODS</translation>
    </message>
    <message>
        <source>МЕТОДЫ 3-его ПОРЯДКА</source>
        <translation>THIRD-ORDER METHODS</translation>
    </message>
    <message>
        <source>Сравнение методов...</source>
        <translation>Comparison of methods...</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Диаграмма</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>сравнение</source>
        <translation>comparison</translation>
    </message>
    <message>
        <source>Сравнение методов</source>
        <translation>Comparison of methods</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Plots</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
</context>
<context>
    <name>TExact_Solution_Form</name>
    <message>
        <source>Точное решение</source>
        <translation>Exact solution</translation>
    </message>
    <message>
        <source>формула точного решения от x; пусто — точное решение неизвестно</source>
        <translation>the formula of the exact solution in x; empty: the exact solution is not known</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TMain_Form</name>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Открыть задачу</source>
        <translation>Open a problem</translation>
    </message>
    <message>
        <source>задача</source>
        <translation>problem</translation>
    </message>
    <message>
        <source>Сохранить задачу</source>
        <translation>Save the problem</translation>
    </message>
    <message>
        <source>Файл «%1» не открыт: точное решение Y(x) не принято.
%2</source>
        <translation>The file “%1” was not opened: its exact solution Y(x) is not accepted.
%2</translation>
    </message>
    <message>
        <source>Курсовая работа.  Решение ОДУ.</source>
        <translation>Course project. Solving ODEs.</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Решение</source>
        <translation>&amp;Solution</translation>
    </message>
    <message>
        <source>Сравнение методов</source>
        <translation>Compare methods</translation>
    </message>
    <message>
        <source>Порядок сходимости…</source>
        <translation>Order of convergence…</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Уравнение:</source>
        <translation>Equation:</translation>
    </message>
    <message>
        <source>введите функцию f(x,y)</source>
        <translation>enter the function f(x,y)</translation>
    </message>
    <message>
        <source>Начальное условие:</source>
        <translation>Initial condition:</translation>
    </message>
    <message>
        <source>Конечная точка:</source>
        <translation>End point:</translation>
    </message>
    <message>
        <source>Точность:</source>
        <translation>Precision:</translation>
    </message>
    <message>
        <source>Точное значение Y(Xn) = </source>
        <translation>Exact value Y(Xn) = </translation>
    </message>
    <message>
        <source>Если известо точное значение функции в конечной точке, введите его сюда</source>
        <translation>If you know the exact value of the function at the end point, enter it here</translation>
    </message>
    <message>
        <source>Уравнение</source>
        <translation>Equation</translation>
    </message>
    <message>
        <source>Конечная точка</source>
        <translation>End point</translation>
    </message>
    <message>
        <source>Точность</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>Точное значение Y(Xn)</source>
        <translation>Exact value Y(Xn)</translation>
    </message>
    <message>
        <source>&amp;Точное решение…</source>
        <translation>&amp;Exact solution…</translation>
    </message>
    <message>
        <source>&amp;Методы</source>
        <translation>&amp;Methods</translation>
    </message>
</context>
<context>
    <name>TMethods_Help_Window</name>
    <message>
        <source>Справка: методы</source>
        <translation>Help: methods</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TParameters_Form</name>
    <message>
        <source>Порядок точности:</source>
        <translation>Order of accuracy:</translation>
    </message>
    <message>
        <source>с автоматическим выбором шага</source>
        <translation>with automatic step selection</translation>
    </message>
    <message>
        <source>с постоянным шагом</source>
        <translation>with a constant step</translation>
    </message>
    <message>
        <source>Посчитать</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Ошибка. Шаг должен быть положительным числом.</source>
        <translation>Error. The step must be a positive number.</translation>
    </message>
    <message>
        <source>&amp;задать шаг h</source>
        <translation>&amp;set the step h</translation>
    </message>
    <message>
        <source>Ошибка. Порядок точности должен быть 2 или 3.</source>
        <translation>Error. The order of accuracy must be 2 or 3.</translation>
    </message>
</context>
<context>
    <name>TStudy_Form</name>
    <message>
        <source>Порядок сходимости</source>
        <translation>Order of convergence</translation>
    </message>
    <message>
        <source>Метод:</source>
        <translation>Method:</translation>
    </message>
    <message>
        <source>Порядок точности:</source>
        <translation>Order of accuracy:</translation>
    </message>
    <message>
        <source>первый шаг; каждый следующий прогон — с шагом вдвое меньше</source>
        <translation>the first step; each next run halves it</translation>
    </message>
    <message>
        <source>Число делений шага k =</source>
        <translation>Step halvings k =</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Посчитать</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Вычисление прервано: показаны прогоны, сделанные до отмены.</source>
        <translation>The computation was stopped: the runs made before that are shown.</translation>
    </message>
    <message>
        <source>Порядок сходимости: %1, порядок точности %2</source>
        <translation>Order of convergence: %1, order of accuracy %2</translation>
    </message>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Первый шаг h0</source>
        <translation>First step h0</translation>
    </message>
    <message>
        <source>Число делений шага k</source>
        <translation>Step halvings k</translation>
    </message>
    <message>
        <source>Прогоны с шагами h0, h0/2, …, h0/2^k</source>
        <translation>Runs with the steps h0, h0/2, …, h0/2^k</translation>
    </message>
    <message>
        <source>p = log2(|e(2h)| / |e(h)|) — наблюдаемый порядок по погрешностям e = Yn − y(Xn); p* = log2(|y(4h) − y(2h)| / |y(2h) − y(h)|) — оценка Рунге, которой точное значение не нужно. «≈ округление»: погрешность не больше %1 единиц последнего разряда Yn, порядок там уже не читается.</source>
        <translation>p = log2(|e(2h)| / |e(h)|) — the observed order from the errors e = Yn − y(Xn); p* = log2(|y(4h) − y(2h)| / |y(2h) − y(h)|) — Runge&apos;s estimate, which needs no exact value. “≈ rounding”: the error is at most %1 units in the last place of Yn; there the order can no longer be read.</translation>
    </message>
    <message>
        <source>Yn вычислено программой с заданной точностью: где погрешности сравнимы с погрешностью этого значения, p показывает её, а не порядок метода; оценке Рунге p* Yn не нужно.</source>
        <translation>Yn was computed by the program to the given precision: where the errors are comparable with the error of that value, p shows it rather than the order of the method; Runge&apos;s estimate p* needs no Yn.</translation>
    </message>
    <message>
        <source>Прогон с шагом h = %1 не выполнен: %2 Показаны прогоны, сделанные до него.</source>
        <translation>The run with the step h = %1 failed: %2 The runs made before it are shown.</translation>
    </message>
    <message>
        <source>Y(Xn) взято из поля «Точное значение Y(Xn)» главного окна.</source>
        <translation>Y(Xn) is taken from the field “Exact value Y(Xn)” of the main window.</translation>
    </message>
    <message>
        <source>Y(Xn) взято из точного решения Y(x) при x = Xn.</source>
        <translation>Y(Xn) is taken from the exact solution Y(x) at x = Xn.</translation>
    </message>
    <message>
        <source>Y(Xn) взято из значения, которое программа вычислила с заданной точностью.</source>
        <translation>Y(Xn) is taken from the value that the program computed to the given precision.</translation>
    </message>
    <message>
        <source>Точное решение Y(x) не вычисляется при x = Xn: %1</source>
        <translation>The exact solution Y(x) cannot be evaluated at x = Xn: %1</translation>
    </message>
    <message>
        <source>Разгон этого метода идёт шагами %1 при любом h, поэтому его погрешность не убывает как h%2 и наблюдаемый порядок не достигает %3.</source>
        <translation>The start of this method takes steps of %1 whatever h is, so its error does not decrease as h%2 and the observed order does not reach %3.</translation>
    </message>
    <message>
        <source>Порядок сходимости: %1, проходов коррекции %2</source>
        <translation>Order of convergence: %1, corrector passes %2</translation>
    </message>
</context>
<context>
    <name>Text_Fields</name>
    <message>
        <source>Ошибка. В поле «%1» больше %2 знаков.</source>
        <translation>Error. The field “%1” holds more than %2 characters.</translation>
    </message>
</context>
<context>
    <name>Window_Files</name>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Отчёт PDF (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation>Save table…</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Вычисление прервано</source>
        <translation>The computation was stopped</translation>
    </message>
    <message>
        <source>Ошибка. Вы не ввели функцию.</source>
        <translation>Error. You have not entered a function.</translation>
    </message>
    <message>
        <source>Ошибка. Вы неверно заполнили одно из полей.</source>
        <translation>Error. One of the fields is filled in wrongly.</translation>
    </message>
    <message>
        <source>Ошибка. Точность должна быть положительным числом.</source>
        <translation>Error. The precision must be a positive number.</translation>
    </message>
    <message>
        <source>Ошибка. Не удалось вычислить точное значение Y(Xn) с заданной точностью. Введите его в поле «Точное значение».</source>
        <translation>Error. The exact value Y(Xn) could not be computed to the given precision. Enter it in the field “Exact value”.</translation>
    </message>
    <message>
        <source>Шаг слишком мал: x не продвигается, и точное значение Y(Xn) не вычисляется. Введите его в поле «Точное значение».</source>
        <translation>The step is too small: x does not advance, and the exact value Y(Xn) cannot be computed. Enter it in the field “Exact value”.</translation>
    </message>
    <message>
        <source>Ошибка. Точное решение может зависеть только от x.</source>
        <translation>Error. The exact solution may depend on x only.</translation>
    </message>
    <message>
        <source>Y(x0) ≠ y0: точное решение не проходит через начальную точку</source>
        <translation>Y(x0) ≠ y0: the exact solution does not pass through the starting point</translation>
    </message>
    <message>
        <source>Исходная задача: y&apos; = 2x − 3y</source>
        <translation>The starting problem: y&apos; = 2x − 3y</translation>
    </message>
    <message>
        <source>Задача, с которой программа начинает: решение быстро выходит на прямую y = 2x/3 − 2/9.</source>
        <translation>The problem the program starts with: the solution soon settles on the line y = 2x/3 − 2/9.</translation>
    </message>
    <message>
        <source>Экспоненциальный рост: y&apos; = y</source>
        <translation>Exponential growth: y&apos; = y</translation>
    </message>
    <message>
        <source>Решение e^x растёт, и вместе с ним растёт абсолютная погрешность каждого метода.</source>
        <translation>The solution e^x grows, and with it the absolute error of every method.</translation>
    </message>
    <message>
        <source>Гауссиана: y&apos; = −2xy</source>
        <translation>Gaussian: y&apos; = −2xy</translation>
    </message>
    <message>
        <source>Колокол e^(−x²): сначала решение почти постоянно, затем быстро убывает к нулю.</source>
        <translation>The bell e^(−x²): the solution is almost constant at first, then falls quickly to zero.</translation>
    </message>
    <message>
        <source>Линейное: y&apos; = x + y</source>
        <translation>Linear: y&apos; = x + y</translation>
    </message>
    <message>
        <source>Правая часть зависит и от x, и от y; точное решение 2e^x − x − 1.</source>
        <translation>The right-hand side depends on both x and y; the exact solution is 2e^x − x − 1.</translation>
    </message>
    <message>
        <source>Логистическое: y&apos; = y(1 − y)</source>
        <translation>Logistic: y&apos; = y(1 − y)</translation>
    </message>
    <message>
        <source>Рост с насыщением: решение поднимается от 0,1 и выходит на уровень 1.</source>
        <translation>Growth with saturation: the solution rises from 0.1 and levels off at 1.</translation>
    </message>
    <message>
        <source>Полюс: y&apos; = 1 + y²</source>
        <translation>Pole: y&apos; = 1 + y²</translation>
    </message>
    <message>
        <source>Решение tg x уходит в бесконечность при x = π/2; отрезок кончается у самого полюса.</source>
        <translation>The solution tan x goes to infinity at x = π/2; the interval ends just short of the pole.</translation>
    </message>
    <message>
        <source>Жёсткое: y&apos; = −50(y − cos x)</source>
        <translation>Stiff: y&apos; = −50(y − cos x)</translation>
    </message>
    <message>
        <source>Жёсткое уравнение: с большим постоянным шагом явные методы идут вразнос, автоматический шаг показывает, почему.</source>
        <translation>A stiff equation: with a large constant step the explicit methods blow up; the automatic step shows why.</translation>
    </message>
    <message>
        <source>Колебания: y&apos; = y·cos x</source>
        <translation>Oscillation: y&apos; = y·cos x</translation>
    </message>
    <message>
        <source>Решение e^(sin x) колеблется между 1/e и e: погрешность то растёт, то убывает.</source>
        <translation>The solution e^(sin x) oscillates between 1/e and e: the error grows and shrinks by turns.</translation>
    </message>
    <message>
        <source>Ошибка. Шаг h0 должен быть положительным числом.</source>
        <translation>Error. The step h0 must be a positive number.</translation>
    </message>
    <message>
        <source>Ошибка. Число делений шага должно быть целым числом от 1 до 12.</source>
        <translation>Error. The number of step halvings must be a whole number from 1 to 12.</translation>
    </message>
    <message>
        <source>число шагов</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>≈ округление</source>
        <translation>≈ rounding</translation>
    </message>
    <message>
        <source>Кривая уходит за пределы диапазона чисел.</source>
        <translation>The curve leaves the range of numbers.</translation>
    </message>
    <message>
        <source>значение предыдущего сравнения</source>
        <translation>a value of the previous comparison</translation>
    </message>
    <message>
        <source>Метод Адамса 3 порядка</source>
        <translation>Adams method of order 3</translation>
    </message>
    <message>
        <source>Метод Адамса 2 порядка</source>
        <translation>Adams method of order 2</translation>
    </message>
    <message>
        <source>Метод прогноза и коррекции на основе формул Адамса 2 порядка</source>
        <translation>Adams predictor–corrector method of order 2</translation>
    </message>
    <message>
        <source>Метод прогноза и коррекции на основе формул Адамса 3 порядка</source>
        <translation>Adams predictor–corrector method of order 3</translation>
    </message>
    <message>
        <source>точность</source>
        <translation>accuracy</translation>
    </message>
    <message>
        <source>время</source>
        <translation>time</translation>
    </message>
    <message>
        <source>Усовершенствованный метод Эйлера</source>
        <translation>Improved Euler method</translation>
    </message>
    <message>
        <source>Метод Рунге-Кутта 2 порядка</source>
        <translation>Runge–Kutta method of order 2</translation>
    </message>
    <message>
        <source>Метод Рунге-Кутта 3 порядка</source>
        <translation>Runge–Kutta method of order 3</translation>
    </message>
    <message>
        <source>%1 мкс</source>
        <translation>%1 µs</translation>
    </message>
    <message>
        <source>Шаг слишком мал: решение не достигает конечной точки.</source>
        <translation>The step is too small: the solution does not reach the end point.</translation>
    </message>
    <message>
        <source>Слишком много шагов: уменьшите точность или увеличите шаг.</source>
        <translation>Too many steps: ask for less precision or a larger step.</translation>
    </message>
    <message>
        <source>погрешность в пределах округления: порядок здесь не читается</source>
        <translation>the error is within rounding: the order cannot be read here</translation>
    </message>
    <message>
        <source>метод Рунге-Кутта</source>
        <translation>Runge–Kutta method</translation>
    </message>
    <message>
        <source>Метод Рунге-Кутта</source>
        <translation>Runge–Kutta</translation>
    </message>
    <message>
        <source>метод Адамса</source>
        <translation>Adams method</translation>
    </message>
    <message>
        <source>Метод Адамса</source>
        <translation>Adams method</translation>
    </message>
    <message>
        <source>метод прогноза и коррекции на основе формул Адамса</source>
        <translation>Adams predictor–corrector method</translation>
    </message>
    <message>
        <source>Метод прогноза и коррекции на основе формул Адамса</source>
        <translation>Adams predictor–corrector method</translation>
    </message>
    <message>
        <source>метод прогноза и коррекции</source>
        <translation>predictor–corrector method</translation>
    </message>
    <message>
        <source>усовершенствованный метод Эйлера</source>
        <translation>improved Euler method</translation>
    </message>
    <message>
        <source>с постоянным шагом</source>
        <translation>with a constant step</translation>
    </message>
    <message>
        <source>с автоматическим шагом</source>
        <translation>with an automatic step</translation>
    </message>
    <message>
        <source>Рунге–Кутта</source>
        <translation>Runge–Kutta</translation>
    </message>
    <message>
        <source>Адамс</source>
        <translation>Adams</translation>
    </message>
    <message>
        <source>прогноз и коррекция</source>
        <translation>predictor–corrector</translation>
    </message>
    <message>
        <source>усовершенствованный Эйлер</source>
        <translation>improved Euler</translation>
    </message>
    <message>
        <source>Рунге-Кутта</source>
        <translation>Runge–Kutta</translation>
    </message>
    <message>
        <source>прогноз-коррекция</source>
        <translation>predictor–corrector</translation>
    </message>
    <message>
        <source>Эйлер</source>
        <translation>Euler</translation>
    </message>
    <message>
        <source>Значение x0 слишком мало по модулю для числа двойной точности и взято равным 0.</source>
        <translation>The value of x0 is too small in magnitude for a double-precision number and has been taken as 0.</translation>
    </message>
    <message>
        <source>Значение y0 слишком мало по модулю для числа двойной точности и взято равным 0.</source>
        <translation>The value of y0 is too small in magnitude for a double-precision number and has been taken as 0.</translation>
    </message>
    <message>
        <source>Значение Xn слишком мало по модулю для числа двойной точности и взято равным 0.</source>
        <translation>The value of Xn is too small in magnitude for a double-precision number and has been taken as 0.</translation>
    </message>
    <message>
        <source>Значение Y(Xn) слишком мало по модулю для числа двойной точности и взято равным 0.</source>
        <translation>The value of Y(Xn) is too small in magnitude for a double-precision number and has been taken as 0.</translation>
    </message>
</context>
</TS>
