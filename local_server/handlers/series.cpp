#include "local_server/core/routes.h"

// This server runs no series event, so no player is ever within a series.
namespace tunora::local {
namespace {

/// As "not found", on which the client gives up a series play that it had meant to resume.
void RefuseWithoutSeries(Call&) { throw Refusal("No series is under way.", Status::NOT_FOUND); }

void Cancel(Call&) {}

const Routes ROUTES{Put("/api/series/start_music", RefuseWithoutSeries),
                    Put("/api/series/finish_music", RefuseWithoutSeries),
                    Put("/api/series/nogame", RefuseWithoutSeries), Put("/api/series/continue", RefuseWithoutSeries),
                    Put("/api/series/cancel", Cancel)};

}  // namespace
}  // namespace tunora::local
