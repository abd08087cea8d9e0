;;; emacs_stavkoll.el --- Emacs's ispell.el and flyspell.el driving stavkoll  -*- lexical-binding: t -*-

;; Run as: emacs --batch -Q -l emacs_stavkoll.el
;; with "stavkoll" on PATH and STAVKOLL_EDITORS_DOC naming docs/editors.md.
;; Exits 0 when Emacs marks exactly the misspelled words of a Swedish text
;; and receives the expected suggestions, 1 otherwise. The program is
;; configured the way a user would: with the settings of the documentation,
;; evaluated as written.

(require 'ispell)
(require 'flyspell)
(require 'seq)

(defvar stavkoll-test-failures 0)

(defun stavkoll-test-check (what ok detail)
  (if ok
      (message "ok: %s" what)
    (setq stavkoll-test-failures (1+ stavkoll-test-failures))
    (message "FAIL: %s: %S" what detail)))

(load (expand-file-name "editors_doc.el" (file-name-directory load-file-name)) nil t)

(mapc #'eval (stavkoll-test-documented-forms "^## Emacs with ispell and flyspell"))
;; Each test below chooses its own personal dictionary.
(setq ispell-personal-dictionary nil
      flyspell-issue-message-flag nil
      flyspell-issue-welcome-flag nil)

(defconst stavkoll-test-text
  (concat "Jag komer hem i morgon och vi ska äta ett gott bröd med ost.\n"
          "Det var ett vakert väder i Stockholm, men STOCKHOLM är stort.\n"
          "Skicka ett e-post till mig i dag, Måns.\n"
          "Vi åt bl.a. fisk, bröd osv. och drack t.ex. te, dvs. inget vin.\n"
          "Se TV:n, ring tel. 123 el. skriv; inkl. moms, exkl. frakt, ev. resp. etc.\n"
          "Det blev dyrt p.g.a. frakten, t.o.m. i maj o.s.v. och en mp3 med CO2.\n")
  "Known words, and the misspellings komer and vakert. Flyspell sends the
abbreviations word by word without their last period (\"osv\", \"bl.a\",
\"p.g.a\"); digits are part of a word (\"mp3\", \"CO2\").")

(defconst stavkoll-test-misspelled '("komer" "vakert"))

(defun stavkoll-test-marked-words ()
  "The words flyspell marks as incorrect in the current buffer, in order."
  (mapcar (lambda (o) (buffer-substring-no-properties (overlay-start o) (overlay-end o)))
          (sort (seq-filter (lambda (o) (eq (overlay-get o 'face) 'flyspell-incorrect))
                            (overlays-in (point-min) (point-max)))
                (lambda (a b) (< (overlay-start a) (overlay-start b))))))

(defun stavkoll-test-flyspell (what large-region)
  "Check the text with flyspell-buffer; LARGE-REGION forces the \"-l\" path."
  (with-temp-buffer
    (insert stavkoll-test-text)
    (text-mode)
    (ispell-change-dictionary "svenska")
    (let ((flyspell-large-region (if large-region 1 100000)))
      (flyspell-mode 1)
      (flyspell-buffer))
    (stavkoll-test-check what (equal (stavkoll-test-marked-words) stavkoll-test-misspelled)
                         (stavkoll-test-marked-words))
    (flyspell-mode -1)))

(defun stavkoll-test-suggestions (word expected)
  "WORD is unknown and its suggestions, as ispell.el parses them, include EXPECTED."
  (ispell-change-dictionary "svenska")
  (ispell-init-process)
  (let ((answer (ispell--run-on-word word)))
    (stavkoll-test-check (format "suggestions for %s" word)
                         (and (consp answer)
                              (equal (car answer) word)
                              (member expected (nth 2 answer)))
                         answer)))

(defun stavkoll-test-known (word)
  "WORD is accepted by ispell.el's word check."
  (ispell-change-dictionary "svenska")
  (ispell-init-process)
  (let ((answer (ispell--run-on-word word)))
    (stavkoll-test-check (format "%s is known" word)
                         (or (eq answer t) (stringp answer)) answer)))

(defun stavkoll-test-personal-dictionary ()
  "A word inserted the way ispell-word's \"i\" does is known in the next session."
  (setq ispell-personal-dictionary (expand-file-name "egen.dic" (getenv "HOME")))
  (ispell-kill-ispell t)
  (ispell-change-dictionary "svenska")
  (ispell-init-process)
  (ispell-send-string "*vakert\n")
  (setq ispell-pdict-modified-p '(t))
  (ispell-pdict-save t)
  (stavkoll-test-known "vakert")         ; also waits until "#" was handled
  (ispell-kill-ispell t)
  (stavkoll-test-check "the personal dictionary was written"
                       (file-exists-p ispell-personal-dictionary) ispell-personal-dictionary)
  (stavkoll-test-known "vakert")         ; a new process, reading the file
  (setq ispell-personal-dictionary nil)
  (ispell-kill-ispell t))

(defun stavkoll-test-kill-right-after-save ()
  "A word saved with # is on disk once a later line has its answer.
ispell-kill-ispell kills the process with SIGKILL at once; a kill that
arrives before the process has even read the lines cannot be outrun, so
the test waits for the answer to one more word, as a client that needs the
word kept must: the save is done before any later line is answered."
  (setq ispell-personal-dictionary (expand-file-name "killed.dic" (getenv "HOME")))
  (let ((lost nil))
    (dotimes (round 10)
      (let ((word (format "qzxkw%c" (+ ?a round))))
        (ispell-kill-ispell t)
        (ispell-change-dictionary "svenska")
        (ispell-init-process)
        (ispell-send-string (concat "*" word "\n"))
        (setq ispell-pdict-modified-p '(t))
        (ispell-pdict-save t)
        (ispell--run-on-word "hus")
        (ispell-kill-ispell t)
        (sleep-for 0.2)                  ; the killed process is gone
        (unless (and (file-exists-p ispell-personal-dictionary)
                     (with-temp-buffer
                       (set-buffer-multibyte nil)
                       (insert-file-contents-literally ispell-personal-dictionary)
                       (search-forward word nil t)))
          (push word lost))))
    (stavkoll-test-check "every word saved right before a kill is on disk" (null lost) lost))
  (setq ispell-personal-dictionary nil)
  (ispell-kill-ispell t))

(defun stavkoll-test-message-out-of-the-answers ()
  "A word the checker refuses gets a message, which must not reach ispell.el
among the answers: Emacs reads standard error from the same pipe."
  (ispell-kill-ispell t)
  (ispell-change-dictionary "svenska")
  (ispell-init-process)
  (ispell-send-string "*två ord\n")
  (let ((answer (ispell--run-on-word "komer")))
    (stavkoll-test-check "answers stay in step after a refused word"
                         (and (consp answer) (equal (car answer) "komer")) answer))
  (ispell-kill-ispell t))

(condition-case err
    (progn
      (stavkoll-test-check "ispell.el reads the version line"
                           (condition-case nil (progn (ispell-check-version) t) (error nil))
                           nil)
      (stavkoll-test-flyspell "flyspell marks the misspellings word by word" nil)
      (stavkoll-test-flyspell "flyspell marks the misspellings in a large region" t)
      (stavkoll-test-suggestions "komer" "kommer")
      (stavkoll-test-suggestions "vakert" "vackert")
      (stavkoll-test-known "Stockholm")
      (stavkoll-test-known "Bröd")
      (stavkoll-test-known "STOCKHOLM")
      (stavkoll-test-personal-dictionary)
      (stavkoll-test-kill-right-after-save)
      (stavkoll-test-message-out-of-the-answers))
  (error (stavkoll-test-check "no Lisp error" nil err)))

(kill-emacs (if (= stavkoll-test-failures 0) 0 1))

;;; emacs_stavkoll.el ends here
