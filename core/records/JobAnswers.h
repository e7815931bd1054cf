#pragma once

// The answers to the questions a job waits on.

// The file-exists page: go on (the file did not exist or was deleted), cancel (leave this
// checksum file alone), stop the job.
enum class ReplaceAnswer { GoOn, Cancel, Stop };

// The confirm-delete panel of a bad file.
enum class DeleteAnswer { Yes, No };

// The I/O error panel: give up the job, read the file again, or leave the file and go on.
enum class IOErrorAnswer { Cancel, Retry, Ignore };
