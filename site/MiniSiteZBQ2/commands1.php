<!DOCTYPE html>
<html lang="fr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>korvane</title>
<link rel="stylesheet" href="korvane.css">
</head>
<body class="strip">
<header class="brand"><span class="logo">korv<b>a</b>ne</span><span class="tagline">Simulateur de tuning</span></header>
<a class="button" href="app:open">Ouvrir</a>
<a class="button primary" href="app:save">Enregistrer</a>
<a class="button" href="app:avant_apres">Avant / Après</a>
<a class="button" href="app:sepia">Sépia</a>
<a class="button" href="app:reset">Tout retirer</a>
<a class="button icon" href="app:undo" title="Annuler" aria-label="Annuler">&#8630;</a>
<a class="button icon" href="app:redo" title="Rétablir" aria-label="Rétablir">&#8631;</a>
<a class="button" href="app:connexion">Menu</a>
<a class="button" href="app:pzbqs">Recommencer</a>
<span class="spacer"></span>
</body>
</html>
