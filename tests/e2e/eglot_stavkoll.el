;;; eglot_stavkoll.el --- eglot driving stavkoll-lsp, set up as documented  -*- lexical-binding: t -*-

;; Run by eglot_test.sh: emacs --batch -q -l eglot_stavkoll.el, with
;; stavkoll-lsp on PATH, STAVKOLL_EDITORS_DOC naming docs/editors.md and
;; STAVKOLL_TEST_FILE a Swedish text with the misspellings komer and vakert.
;; Exits 0 when flymake shows exactly those, 1 otherwise, 77 without eglot.

(unless (require 'eglot nil t)
  (message "SKIP: eglot is not installed (Debian 12: apt-get install elpa-eglot)")
  (kill-emacs 77))
(require 'flymake)
(require 'seq)
(load (expand-file-name "editors_doc.el" (file-name-directory load-file-name)) nil t)

(defun stavkoll-test-wait (what predicate)
  (let ((deadline (+ (float-time) 60)))
    (while (and (not (funcall predicate)) (< (float-time) deadline))
      (accept-process-output nil 0.05))
    (or (funcall predicate) (error "timed out waiting for %s" what))))

(defun stavkoll-test-marked-words ()
  (sort (mapcar (lambda (d) (buffer-substring-no-properties (flymake-diagnostic-beg d)
                                                            (flymake-diagnostic-end d)))
                (flymake-diagnostics))
        #'string<))

(condition-case err
    (progn
      (mapc #'eval (stavkoll-test-documented-forms "^\\*\\*Emacs\\*\\* with eglot"))
      (find-file (getenv "STAVKOLL_TEST_FILE"))
      (unless (derived-mode-p 'text-mode) (error "the file is in %s" major-mode))
      ;; eglot-ensure connects after the command that opened the file.
      (run-hooks 'post-command-hook)
      (stavkoll-test-wait "eglot to manage the buffer" (lambda () (eglot-current-server)))
      (stavkoll-test-wait "the diagnostics"
                          (lambda () (flymake-start) (flymake-diagnostics)))
      (let ((words (stavkoll-test-marked-words)))
        (unless (equal words '("komer" "vakert")) (error "flymake shows %S" words)))
      (eglot-shutdown (eglot-current-server))
      (message "ok: eglot on Emacs %s shows the misspellings" emacs-version)
      (kill-emacs 0))
  (error (message "FAIL: %S" err)
         (kill-emacs 1)))

;;; eglot_stavkoll.el ends here
