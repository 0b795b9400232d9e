#pragma once

#include "stress/trials.hpp"

class RecordedGame;

/// Brief is for every test run; full is what a release must pass.
enum class Length { brief, full };

void prove_against_toddler(Trials& trials, Length length);
void prove_against_power_cuts(Trials& trials, Length length);
/// Kills soon after moves that change two files, and counts what the files hold.
void prove_against_kills_after_moves(Trials& trials, Length length);
void prove_against_damaged_files(Trials& trials, Length length);
void prove_against_long_play(Trials& trials, Length length);
void prove_the_first_day(Trials& trials, Length length);

/// Does on purpose each kind of harm that the proofs look for, to show that they would notice.
void prove_the_checks(Trials& trials, Length length);
