;;; editors_doc.el --- the documentation's Emacs settings, read as written  -*- lexical-binding: t -*-

;; Loaded by the Emacs tests, which evaluate the settings of docs/editors.md
;; (named by STAVKOLL_EDITORS_DOC) exactly as a user pastes them into an
;; init file, so that the documentation cannot drift from what works.

(defun stavkoll-test-documented-forms (heading)
  "The forms of the first elisp block after the line matching HEADING."
  (with-temp-buffer
    (insert-file-contents (or (getenv "STAVKOLL_EDITORS_DOC")
                              (error "STAVKOLL_EDITORS_DOC is not set")))
    (re-search-forward heading)
    (re-search-forward "^```elisp\n")
    (let ((start (point)) forms)
      (re-search-forward "^```$")
      (narrow-to-region start (match-beginning 0))
      (goto-char start)
      (condition-case nil
          (while t (push (read (current-buffer)) forms))
        (end-of-file nil))
      (or (nreverse forms) (error "no settings under %s in the documentation" heading)))))

;;; editors_doc.el ends here
