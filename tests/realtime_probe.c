/* Interposes the C library's allocation, locking and waiting entry points in
   the test program and counts calls made while the calling thread watches.
   Allocation goes to glibc's own allocator; everything else to the next
   definition of the same symbol. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <sched.h>
#include <semaphore.h>
#include <stddef.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

_Thread_local int korva_probe_watching;
_Thread_local unsigned long korva_probe_allocations;
_Thread_local unsigned long korva_probe_locks;
_Thread_local unsigned long korva_probe_waits;

extern void* __libc_malloc (size_t);
extern void* __libc_calloc (size_t, size_t);
extern void* __libc_realloc (void*, size_t);
extern void __libc_free (void*);
extern void* __libc_memalign (size_t, size_t);

#define NOTE(counter) do { if (korva_probe_watching) ++korva_probe_##counter; } while (0)

void* malloc (size_t n) { NOTE (allocations); return __libc_malloc (n); }
void* calloc (size_t n, size_t s) { NOTE (allocations); return __libc_calloc (n, s); }
void* realloc (void* p, size_t n) { NOTE (allocations); return __libc_realloc (p, n); }
void free (void* p) { NOTE (allocations); __libc_free (p); }
void* memalign (size_t a, size_t n) { NOTE (allocations); return __libc_memalign (a, n); }
void* aligned_alloc (size_t a, size_t n) { NOTE (allocations); return __libc_memalign (a, n); }
void* valloc (size_t n) { NOTE (allocations); return __libc_memalign ((size_t) sysconf (_SC_PAGESIZE), n); }

int posix_memalign (void** out, size_t a, size_t n)
{
    NOTE (allocations);
    void* p = __libc_memalign (a, n);
    if (p == NULL)
        return ENOMEM;
    *out = p;
    return 0;
}

/* The next definition of a symbol, looked up once. dlsym does not take the
   locks counted here, so resolving inside an interposer is safe. Its object
   pointer is copied into the function pointer, which ISO C allows. */
#define FORWARD(ret, name, params, args, counter)                      \
    ret name params                                                    \
    {                                                                  \
        static ret (*next) params;                                     \
        NOTE (counter);                                                \
        if (next == NULL)                                              \
        {                                                              \
            void* found = dlsym (RTLD_NEXT, #name);                    \
            memcpy (&next, &found, sizeof next);                       \
        }                                                              \
        return next args;                                              \
    }

FORWARD (int, pthread_mutex_lock, (pthread_mutex_t* m), (m), locks)
FORWARD (int, pthread_mutex_trylock, (pthread_mutex_t* m), (m), locks)
FORWARD (int, pthread_rwlock_rdlock, (pthread_rwlock_t* l), (l), locks)
FORWARD (int, pthread_rwlock_wrlock, (pthread_rwlock_t* l), (l), locks)
FORWARD (int, pthread_spin_lock, (pthread_spinlock_t* l), (l), locks)
FORWARD (int, pthread_cond_wait, (pthread_cond_t* c, pthread_mutex_t* m), (c, m), waits)
FORWARD (int, pthread_cond_timedwait, (pthread_cond_t* c, pthread_mutex_t* m, const struct timespec* t), (c, m, t), waits)
FORWARD (int, sem_wait, (sem_t* s), (s), waits)
FORWARD (int, sem_timedwait, (sem_t* s, const struct timespec* t), (s, t), waits)
FORWARD (int, nanosleep, (const struct timespec* r, struct timespec* rem), (r, rem), waits)
FORWARD (int, clock_nanosleep, (clockid_t c, int f, const struct timespec* r, struct timespec* rem), (c, f, r, rem), waits)
FORWARD (int, usleep, (useconds_t u), (u), waits)
FORWARD (int, sched_yield, (void), (), waits)
