/*
 * Lends the run a local copy of the stored choices.
 */
#include "runs/Stored_Runs.h"

#include "problem/Parameters.h"

void Run_On_Store(Problem_Run run, Result_Table& table, Progress_Sink* progress) {
    struct Step_Back {
        Run_Choices choices = Stored_Choices();
        // As a destructor, this also runs when an exception unwinds.
        ~Step_Back() { Problem_Settings.Step = choices.Step; }
    } kept;
    run(Stored_Problem(), kept.choices, table, progress);
}
